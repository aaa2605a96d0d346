#pragma once

#include "meta_packages/template_core/BaseData.h"
#include "meta_packages/template_core/BaseDataManager.h"

#include <string_view>

namespace Tarvo::FortuneWheel::Demo {
/// The wheel sample's record: the packaged template's coins and switches, nothing more.
class FortuneWheelSampleData final : public Templates::Core::BaseData {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "FortuneWheelSampleData"; }
};

/// Loads the sample's record under "SAVE", in the sample's own data folder.
class FortuneWheelSampleDataManager final : public Templates::Core::BaseDataManager {
public:
	/// Makes the sample's record the one the store writes; once, before the first manager wakes.
	static void RegisterRecordType();

protected:
	void LoadData() override;
};
} // namespace Tarvo::FortuneWheel::Demo
