#pragma once

#include "game_template/level_creator/LevelCreator.h"
#include "game_template/level_creator/LevelInfo.h"

#include "engine/core/SceneObject.h"

#include <vector>

namespace Quennel::Demos::Detail {
/// The sample's brick models, under an inactive root, one catalogue entry per type.
struct CreatorDemoCatalogue {
	std::vector<Programming::ProceduralGeneration::LevelCreator::BrickData> Entries;
	/// The empty level with its character and camera.
	Programming::ProceduralGeneration::LevelInfo* LevelTemplate = nullptr;
	/// A level laid by hand from the same models.
	Programming::ProceduralGeneration::LevelInfo* HandMadeLevel = nullptr;
};

[[nodiscard]] CreatorDemoCatalogue MakeCreatorDemoCatalogue();
} // namespace Quennel::Demos::Detail
