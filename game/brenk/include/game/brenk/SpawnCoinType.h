#pragma once

#include <cstdint>

namespace Mirrowick::Brenk {
/// The size of a coin burst, by the number of sprites it sends.
enum class SpawnCoinType : std::int32_t {
	Small = 0,
	Medium = 1,
	Big = 2,
	Huge = 3,
};
} // namespace Mirrowick::Brenk
