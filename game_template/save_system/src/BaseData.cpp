/*
 * Gives access to the current record, which Save holds, and defines the base fields that are
 * stored and the repair of counts after reading.
 */
#include "game_template/save_system/BaseData.h"

#include "game_template/save_system/Save.h"

#include "foundations/core/Debug.h"

#include <stdexcept>

namespace Quennel::SaveSystem {
BaseData& BaseData::Instance() {
	BaseData* const current = Current();
	if (current == nullptr) {
		throw std::logic_error("No class inherit from BaseData");
	}
	return *current;
}

BaseData* BaseData::Current() {
	return Save::Current();
}

void BaseData::VisitXmlFields(Engine::XmlFieldVisitor& visitor) {
	visitor.Field("version", version);
	visitor.Field("coins", coins);
	visitor.Field("connectionTimestamp", connectionTimestamp);
	visitor.Field("dayRewardClaimedCount", dayRewardClaimedCount);
	visitor.Field("firstConnection", firstConnection);
	visitor.Field("vibrations", vibrations);
	visitor.Field("sounds", sounds);
}

void BaseData::ClampReadValues() {
	// coins is left out because it may go negative, and connectionTimestamp because -1 means
	// never.
	ClampToZero("dayRewardClaimedCount", dayRewardClaimedCount);
}

void BaseData::ClampToZero(const std::string_view name, int32_t& value) {
	// A stored -3 becomes 0 with a warning; 0 and above pass silently.
	if (value < 0) {
		Debug::LogWarningCat("[Save] The stored ", name, " ", value, " is below 0 and reads as 0");
		value = 0;
	}
}
} // namespace Quennel::SaveSystem
