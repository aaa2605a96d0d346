/*
 * Registers the procedural level components with the authored-object registry in a single call.
 * Each component is registered under an explicit string rather than its C++ type name, so renaming
 * a class does not change the key, while editing a string breaks authored data that uses it.
 */
#include "game/brenk/ProceduralTypes.h"

#include "game/brenk/DoubleStationStackingBrick.h"
#include "game/brenk/ProceduralLevelCreator.h"
#include "game/brenk/RandomObjectsEnabler.h"
#include "game/brenk/StackingBrick.h"
#include "game/brenk/StationStackingBrick.h"

#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
void RegisterProceduralTypes() {
	Engine::AuthoredObjects::RegisterComponent<ProceduralLevelCreator>("ProceduralLevelCreator");
	Engine::AuthoredObjects::RegisterComponent<StackingBrick>("StackingBrick");
	Engine::AuthoredObjects::RegisterComponent<StationStackingBrick>("StationStackingBrick");
	Engine::AuthoredObjects::RegisterComponent<DoubleStationStackingBrick>("DoubleStationStackingBrick");
	Engine::AuthoredObjects::RegisterComponent<RandomObjectsEnabler>("RandomObjectsEnabler");
}
} // namespace Mirrowick::Brenk
