#pragma once

namespace Engine {
/// The mouse buttons the input device follows, numbered as callers ask for them.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

inline constexpr int MOUSE_BUTTON_COUNT = 3;
} // namespace Engine
