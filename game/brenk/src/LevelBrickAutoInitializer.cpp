/*
 * Gives its object a LevelBrick if it lacks one, then flips that brick with the level's random
 * generator. Awake adds the component so that Start can count on finding it.
 */
#include "game/brenk/LevelBrickAutoInitializer.h"

#include "game/brenk/LevelManager.h"
#include "game/brenk/ProceduralLevelCreator.h"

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
	const LevelManager* const levels = LevelManager::Instance();
	// Hand-made levels keep their bricks as authored unless m_InitializeInHandMadeLevels is set.
	if (!m_InitializeInHandMadeLevels && levels != nullptr && levels->IsCurrentLevelIsHandMade()) {
		return;
	}
	auto* const brick = GetComponent<Quennel::Programming::ProceduralGeneration::LevelBrick>();
	ProceduralLevelCreator* const creator = levels != nullptr ? levels->m_ProceduralLevelCreator.Get() : nullptr;
	// Only from the level's seeded generator, so a rebuilt level looks the same again.
	if (brick != nullptr && creator != nullptr) {
		// The generator is shared and LevelManager seeds it from the level index, so an extra draw
		// elsewhere would shift the results of the draws after it.
		brick->Flip(&creator->GlobalLehmerRandom());
	}
}
} // namespace Mirrowick::Brenk
