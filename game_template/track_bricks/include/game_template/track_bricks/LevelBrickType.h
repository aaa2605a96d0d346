#pragma once

#include <cstdint>

namespace Quennel::Programming::ProceduralGeneration {
/// The track vocabulary the brick tables are keyed by. Catalogue keys are values no code branches on.
enum class LevelBrickType : int32_t {
	None = 0,
	Start = 1,
	End = 2,
	Looping = 3,
	DoublePathSimple = 4,
	DoublePathJump = 5,
	Station = 6,
	Stacking = 7,
	ObstacleSmall = 8,
	ObstacleBig = 9,
	CurrencySmall = 10,
	CurrencyBig = 11,
	SlopeSmall = 12,
	SlopeSmallJump = 13,
	SlopeBigJump = 14,
	Turn90 = 15,
	MultiplierContainer = 16,
	Key = 17,
};
} // namespace Quennel::Programming::ProceduralGeneration
