#pragma once

#include "meta_packages/template_level/BaseData_Level.h"

#include "meta_packages/template_core/BaseDataManager.h"
#include "meta_packages/template_core/TypedView.h"

#include "engine/core/Event.h"

#include <cstdint>

namespace Tarvo::Templates::Level {
/// The data manager of a game played level by level. Level changes are unbounded and store nothing.
class BaseDataManager_Level : public Core::BaseDataManager {
public:
	/// The data manager as this type: nullptr without one, std::bad_cast when it is of another type.
	[[nodiscard]] static BaseDataManager_Level* Instance() {
		return Core::TypedView<BaseDataManager_Level>(BaseDataManager::Instance());
	}

	/// Instance(), which the level operations need: std::logic_error without one.
	[[nodiscard]] static BaseDataManager_Level& Required();

	Engine::Event<BaseDataManager_Level, int32_t> OnLevelChanged;

	/// The typed record; std::bad_cast when the record is of another type.
	[[nodiscard]] BaseData_Level* Data() const { return BaseData_Level::Instance(); }
	/// Raises std::logic_error without a record.
	[[nodiscard]] int32_t CurrentLevel() const { return Record().Level; }
	/// Level + 1, then OnLevelChanged with the new level.
	void NextLevel() { ChangeLevel(1); }
	/// Level - 1, then OnLevelChanged with the new level; 0 gives -1.
	void PreviousLevel() { ChangeLevel(-1); }

private:
	[[nodiscard]] BaseData_Level& Record() const;
	void ChangeLevel(int32_t step);
};
} // namespace Tarvo::Templates::Level
