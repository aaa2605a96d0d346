/*
 * Gives the level operations checked access to the manager and its record, and moves the level
 * index. A missing manager or record ends in std::logic_error, so code that holds the returned
 * references needs no null checks.
 */
#include "meta_packages/template_level/BaseDataManager_Level.h"

#include <limits>
#include <stdexcept>

namespace Tarvo::Templates::Level {
BaseDataManager_Level& BaseDataManager_Level::Required() {
	BaseDataManager_Level* const manager = Instance();
	if (manager == nullptr) {
		throw std::logic_error("[DataManager] No level data manager is in the scene");
	}
	return *manager;
}

BaseData_Level& BaseDataManager_Level::Record() const {
	BaseData_Level* const record = Data();
	if (record == nullptr) {
		throw std::logic_error("[DataManager] No record is loaded");
	}
	return *record;
}

void BaseDataManager_Level::ChangeLevel(const int32_t step) {
	BaseData_Level& record = Record();
	// Unbounded, but never past the 32-bit range, where the sum would be undefined.
	const int64_t level = int64_t{record.Level} + step;
	if (level >= std::numeric_limits<int32_t>::min() && level <= std::numeric_limits<int32_t>::max()) {
		record.Level = static_cast<int32_t>(level);
	}
	// Raised even when the range check kept the old level: at 2147483647 a step of 1 reports
	// 2147483647 again.
	OnLevelChanged.Raise(record.Level);
}
} // namespace Tarvo::Templates::Level
