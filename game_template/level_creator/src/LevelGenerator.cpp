/*
 * Copies a brick model under the level's root and lets the copy vary itself through Flip, which
 * draws from the caller's generator.
 */
#include "game_template/level_creator/LevelGenerator.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Quennel::Programming::ProceduralGeneration {
LevelBrick* LevelGenerator::SpawnLevelBrick(const LevelBrick& model, Tarvo::SeededRandom::LehmerRandom& generator) {
	LevelBrick* const brick = Engine::Object::Instantiate(model, &transform());
	if (brick != nullptr) {
		brick->Flip(&generator);
	}
	return brick;
}
} // namespace Quennel::Programming::ProceduralGeneration
