#pragma once

#include "meta_packages/template_runner/BaseData_Runner.h"

#include "meta_packages/template_level/BaseDataManager_Level.h"

namespace Tarvo::Templates::Runner {
/// The data manager of a runner game.
class BaseDataManager_Runner : public Level::BaseDataManager_Level {
public:
	[[nodiscard]] static BaseDataManager_Runner* Instance() {
		return Core::TypedView<BaseDataManager_Runner>(BaseDataManager::Instance());
	}
	/// The typed record; std::bad_cast when the record is of another type.
	[[nodiscard]] BaseData_Runner* Data() const { return BaseData_Runner::Instance(); }
};
} // namespace Tarvo::Templates::Runner
