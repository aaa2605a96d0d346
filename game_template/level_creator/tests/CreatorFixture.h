#pragma once

#include "game_template/level_creator/LevelCreator.h"

#include "engine/testing/TestLoop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration::Testing {
/// A catalogue of brick models under an inactive root, a level template and a creator over them.
class CreatorWorld {
public:
	/// One type of the catalogue: its limits and how many models (named Type_0, Type_1 ...) it has.
	struct TypeSpec {
		LevelBrickType Type;
		int32_t RepeatCount = 10;
		int32_t MaxCount = -1;
		int Models = 2;
	};

	CreatorWorld();

	/// The catalogue becomes Start and End (one model each) and the given middle types.
	void UseMiddleTypes(const std::vector<TypeSpec>& middle);
	LevelInfo* Create(std::optional<uint32_t> seed, int bricks);
	/// The types of the last level's bricks, in track order.
	[[nodiscard]] std::vector<LevelBrickType> Types() const;
	/// Every brick's model, pose, varied parts and path ends, to compare levels.
	[[nodiscard]] static std::string Describe(LevelInfo& level);

	Engine::Testing::TestLoop Loop;
	LevelCreator* Creator = nullptr;

private:
	LevelBrick& MakeModel(LevelBrickType type, int variant);

	Engine::Transform* m_Catalogue = nullptr;
	Engine::Transform* m_Levels = nullptr;
};
} // namespace Quennel::Programming::ProceduralGeneration::Testing
