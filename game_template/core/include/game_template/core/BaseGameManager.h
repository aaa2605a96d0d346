#pragma once

#include "game_template/save_system/Save.h"

#include "foundations/core/SingletonComponent.h"

namespace Quennel::GameTemplate {
/// Base of a game's manager, its own scene singleton (T1), owning the saved record of class T2: the record is stored
/// whenever the application is paused, resumed or quits.
template <typename T1, typename T2> class BaseGameManager : public Tarvo::Core::Singletons::SingletonComponent<T1> {
public:
	/// Sets the current record's version to the application's and stores it under "SAVE"; without a record it
	/// logs an error and stores nothing.
	void PrepareSaveAndStore() { SaveSystem::Save::StoreCurrent(SaveSystem::Save::KEYNAME, "PrepareSaveAndStore"); }

protected:
	BaseGameManager() = default;
	/// Either flag: a phone may end the application while paused without any further notice.
	void OnApplicationPause(bool /*paused*/) override { PrepareSaveAndStore(); }
	void OnApplicationQuit() override { PrepareSaveAndStore(); }
};
} // namespace Quennel::GameTemplate
