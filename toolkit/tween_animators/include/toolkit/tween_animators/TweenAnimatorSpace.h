#pragma once

namespace Tarvo::TweenAnimators {
/// Local or world coordinates of a translation, rotation or path (stored as a 32-bit integer).
enum class TweenAnimatorSpace { Local = 0, Global = 1 };
} // namespace Tarvo::TweenAnimators
