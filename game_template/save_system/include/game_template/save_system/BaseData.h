#pragma once

#include "engine/serialization/IXmlSerializable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quennel::SaveSystem {
/// The fields every game's saved record has. The one current record is owned by Save; constructing or copying a
/// record does not make it current, Save::Load does.
class BaseData : public Engine::IXmlSerializable {
public:
	BaseData() = default;
	BaseData(const BaseData&) = default;
	BaseData& operator=(const BaseData&) = default;
	~BaseData() override = default;

	/// The current record; raises std::logic_error "No class inherit from BaseData" when none was loaded.
	[[nodiscard]] static BaseData& Instance();
	/// The current record as T; nullptr when none was loaded; std::bad_cast when it is of another class.
	template <typename T> [[nodiscard]] static T* GetInstance() {
		BaseData* const current = Current();
		if (current == nullptr) {
			return nullptr;
		}
		T* const typed = dynamic_cast<T*>(current);
		if (typed == nullptr) {
			throw std::bad_cast();
		}
		return typed;
	}

	[[nodiscard]] std::string_view XmlTypeName() const override { return "BaseData"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override;
	/// Called after a record was read from the store: puts each count below 0 back to 0 with a warning. A derived
	/// record adds its own and calls this one.
	virtual void ClampReadValues();

	// System
	std::string version = "0.0.0";
	/// May go negative.
	int32_t coins = 0;
	/// Local midnight of the last daily claim in seconds since 1970 on the local clock; -1: never.
	double connectionTimestamp = -1;
	int32_t dayRewardClaimedCount = 0;
	// Settings
	bool firstConnection = false;
	bool vibrations = true;
	bool sounds = true;

protected:
	/// Sets value to 0 with a warning naming the field when it is below 0.
	static void ClampToZero(std::string_view name, int32_t& value);

private:
	[[nodiscard]] static BaseData* Current();
};
} // namespace Quennel::SaveSystem
