#pragma once

#include "game_template/track_bricks/LevelBrick.h"

#include "engine/core/Behaviour.h"
#include "foundations/seeded_random/LehmerRandom.h"

#include <memory>

namespace Quennel::Programming::ProceduralGeneration {
/// Added to the root of each created level: makes the level's bricks under that root.
class LevelGenerator : public Engine::Behaviour {
public:
	/// A copy of model as a child of this object, varied with generator's draws.
	LevelBrick* SpawnLevelBrick(const LevelBrick& model, Tarvo::SeededRandom::LehmerRandom& generator);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Quennel::Programming::ProceduralGeneration
