#pragma once

#include <cstdint>

namespace Mirrowick::Brenk {
/// The kind of hit that removes a wagon: it picks the ejection impulse and the obstacle's sound. None removes a wagon
/// without any impulse.
enum class ObstacleType : std::int32_t { None = 0, Rock = 1, Gate = 2 };
} // namespace Mirrowick::Brenk
