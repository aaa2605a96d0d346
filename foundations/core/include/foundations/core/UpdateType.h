#pragma once

namespace Tarvo::Core::Commons {
/// Which clock drives a component: every frame, late in the frame, every physics step, or only ManualUpdate calls.
enum class UpdateType { Normal = 0, Late = 1, Fixed = 2, Manual = 3 };
} // namespace Tarvo::Core::Commons
