#include "game/brenk/LevelBrickAutoInitializer.h"

#include "game_template/track_bricks/LevelBrick.h"

#include "engine/core/SceneObject.h"

namespace Mirrowick::Brenk {
void LevelBrickAutoInitializer::FromJson(const Engine::Json& json, LevelBrickAutoInitializer& initializer) {
	initializer.m_InitializeInHandMadeLevels =
	    json.GetBool("m_InitializeInHandMadeLevels", initializer.m_InitializeInHandMadeLevels);
}

void LevelBrickAutoInitializer::Awake() {
	if (GetComponent<Quennel::Programming::ProceduralGeneration::LevelBrick>() == nullptr) {
		sceneObject().AddComponent<Quennel::Programming::ProceduralGeneration::LevelBrick>();
	}
}

void LevelBrickAutoInitializer::Start() {
	// TODO(#23): when m_InitializeInHandMadeLevels or the level is not hand-made, LevelBrick::Flip with
	// ProceduralLevelCreator::GlobalLehmerRandom once the procedural creator exists.
}
} // namespace Mirrowick::Brenk
