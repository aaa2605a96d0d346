/*
 * Converts brick types to names and back through one table indexed by the enum's value. Parsing
 * takes either a number or a name, and input that matches neither gives None.
 */
#include "game_template/track_bricks/LevelBrickTypeNames.h"

#include <array>
#include <cstddef>
#include <string>

namespace Quennel::Programming::ProceduralGeneration {
namespace {

// The order must follow the enum's values: index 8 is "ObstacleSmall", so type 8 has that name.
constexpr std::array<std::string_view, 18> NAMES{
    "None",       "Start",          "End",           "Looping",     "DoublePathSimple",    "DoublePathJump",
    "Station",    "Stacking",       "ObstacleSmall", "ObstacleBig", "CurrencySmall",       "CurrencyBig",
    "SlopeSmall", "SlopeSmallJump", "SlopeBigJump",  "Turn90",      "MultiplierContainer", "Key",
};
} // namespace

std::string_view LevelBrickTypeName(const LevelBrickType type) {
	// A negative value turns into a huge unsigned index, so this one comparison covers both ends
	// of the range.
	const auto index = static_cast<std::size_t>(type);
	return index < NAMES.size() ? NAMES[index] : std::string_view{};
}

LevelBrickType ParseLevelBrickType(const Engine::Json& json) {
	if (json.IsNumber()) {
		const int value = json.AsInt();
		return value >= 0 && static_cast<std::size_t>(value) < NAMES.size() ? static_cast<LevelBrickType>(value)
		                                                                    : LevelBrickType::None;
	}
	// Names match exactly, case included. A result of None may mean "None" was written or that
	// nothing matched.
	const std::string name = json.AsString();
	for (std::size_t index = 0; index < NAMES.size(); ++index) {
		if (NAMES[index] == name) {
			return static_cast<LevelBrickType>(index);
		}
	}
	return LevelBrickType::None;
}
} // namespace Quennel::Programming::ProceduralGeneration
