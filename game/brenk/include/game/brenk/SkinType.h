#pragma once

#include <cstdint>

namespace Mirrowick::Brenk {
/// The two kinds of skin the player collects.
enum class SkinType : std::int32_t {
	Passenger = 0,
	Wagon = 1,
};
} // namespace Mirrowick::Brenk
