#include "game/brenk/LevelTypes.h"

#include "game/brenk/KeyLevelBrick.h"
#include "game/brenk/LevelBrickAutoInitializer.h"
#include "game/brenk/LevelInfo_Brenk.h"

#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
void RegisterLevelTypes() {
	Engine::AuthoredObjects::RegisterComponent<LevelInfo_Brenk>("LevelInfo_Brenk");
	Engine::AuthoredObjects::RegisterComponent<KeyLevelBrick>("KeyLevelBrick");
	Engine::AuthoredObjects::RegisterComponent<LevelBrickAutoInitializer>("LevelBrickAutoInitializer");
	// The builder of a hand-made level has no authored field: its bricks are its direct children, found once the
	// level's tree is complete.
	Engine::AuthoredObjects::RegisterReader("LevelBuilder", [](Engine::SceneObject& object, const Engine::Json&) {
		if (object.GetComponent<Quennel::Programming::ProceduralGeneration::LevelBuilder>() == nullptr) {
			object.AddComponent<Quennel::Programming::ProceduralGeneration::LevelBuilder>();
		}
	});
}
} // namespace Mirrowick::Brenk
