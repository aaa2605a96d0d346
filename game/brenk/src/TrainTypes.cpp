/*
 * Makes the train's component classes known to the authored-object loader, then installs the
 * train's cheats and the code-built templates. It is a single setup step: objects that name these
 * components can be built from authored data only after it has run.
 */
#include "game/brenk/TrainTypes.h"

#include "TrainTemplates.h"
#include "game/brenk/BalloonBehaviour.h"
#include "game/brenk/CharacterController.h"
#include "game/brenk/CharacterManager.h"
#include "game/brenk/CollectiblePassenger.h"
#include "game/brenk/Flyer.h"
#include "game/brenk/ObjectInstantiator.h"
#include "game/brenk/ObjectKillerBehaviour.h"
#include "game/brenk/StationBehaviour.h"
#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/WagonModel.h"
#include "game/brenk/WagonPhysicsTrigger.h"
#include "game/brenk/WagonTrigger.h"
#include "game/brenk/WagonView.h"

#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
void RegisterTrainTypes() {
	using Engine::AuthoredObjects;
	// The string is the name the component is registered under and is separate from the C++ class
	// name. Renaming a class must leave its string alone, or content that uses the old name no
	// longer matches.
	AuthoredObjects::RegisterComponent<CharacterManager>("CharacterManager");
	AuthoredObjects::RegisterComponent<CharacterController>("CharacterController");
	AuthoredObjects::RegisterComponent<WagonModel>("WagonModel");
	AuthoredObjects::RegisterComponent<WagonView>("WagonView");
	AuthoredObjects::RegisterComponent<WagonPhysicsTrigger>("WagonPhysicsTrigger");
	AuthoredObjects::RegisterComponent<WagonTrigger>("WagonTrigger");
	AuthoredObjects::RegisterComponent<ObjectKillerBehaviour>("ObjectKillerBehaviour");
	AuthoredObjects::RegisterComponent<StickmanBehaviour>("StickmanBehaviour");
	AuthoredObjects::RegisterComponent<StationBehaviour>("StationBehaviour");
	AuthoredObjects::RegisterComponent<CollectiblePassenger>("CollectiblePassenger");
	AuthoredObjects::RegisterComponent<Flyer>("Flyer");
	AuthoredObjects::RegisterComponent<BalloonBehaviour>("BalloonBehaviour");
	AuthoredObjects::RegisterComponent<ObjectInstantiator>("ObjectInstantiator");
	CharacterManager::InstallCheats();
	// The code-built templates add their components by C++ type, so they do not rely on the names
	// registered above.
	TrainTemplates::Register();
}
} // namespace Mirrowick::Brenk
