/*
 * Names the four states a SequencePlayer can report, with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace Engine {
enum class SequenceState : int32_t { Stopped = 0, Playing = 1, Paused = 2, Finished = 3 };
} // namespace Engine
