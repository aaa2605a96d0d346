#pragma once

#include "meta_packages/template_core/BaseData.h"
#include "meta_packages/template_core/BaseDataManager.h"

#include <string_view>

namespace Tarvo::Shop::Demo {
/// The shop sample's record: the packaged template's fields, stored under the root "DEMO_ShopData".
class DEMO_ShopData final : public Templates::Core::BaseData {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "DEMO_ShopData"; }
	/// The current record as the sample's; nullptr before it is loaded.
	[[nodiscard]] static DEMO_ShopData* Instance();
	/// Makes the sample's record the one the store writes; once, before the first manager wakes.
	static void RegisterRecordType();
};

/// Loads the sample's record under "SAVE".
class DEMO_ShopDataManager final : public Templates::Core::BaseDataManager {
public:
	[[nodiscard]] static DEMO_ShopDataManager* Instance();
	[[nodiscard]] DEMO_ShopData* Data() const { return m_Data; }

protected:
	void LoadData() override;

private:
	DEMO_ShopData* m_Data = nullptr;
};
} // namespace Tarvo::Shop::Demo
