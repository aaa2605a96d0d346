/*
 * Ties three component classes to their names in the engine's registry of authored objects; the
 * strings are lookup keys, so renaming a class must not change them.
 */
#include "game/brenk/LevelTypes.h"

#include "game/brenk/KeyLevelBrick.h"
#include "game/brenk/LevelBrickAutoInitializer.h"
#include "game/brenk/LevelInfo_Brenk.h"

#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
void RegisterLevelTypes() {
	Engine::AuthoredObjects::RegisterComponent<LevelInfo_Brenk>("LevelInfo_Brenk");
	Engine::AuthoredObjects::RegisterComponent<KeyLevelBrick>("KeyLevelBrick");
	Engine::AuthoredObjects::RegisterComponent<LevelBrickAutoInitializer>("LevelBrickAutoInitializer");
}
} // namespace Mirrowick::Brenk
