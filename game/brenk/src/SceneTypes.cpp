/*
 * Registers four component types with AuthoredObjects under fixed names, which has to happen
 * before authored data using those names is read; renaming one breaks the data that refers to it.
 */
#include "game/brenk/SceneTypes.h"

#include "game/brenk/DailyRewardCalendar.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelManager.h"

#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
void RegisterSceneTypes() {
	using Engine::AuthoredObjects;
	AuthoredObjects::RegisterComponent<GameManager>("GameManager");
	AuthoredObjects::RegisterComponent<InterfaceManager>("InterfaceManager");
	AuthoredObjects::RegisterComponent<LevelManager>("LevelManager");
	AuthoredObjects::RegisterComponent<DailyRewardCalendar>("DailyRewardCalendar");
}
} // namespace Mirrowick::Brenk
