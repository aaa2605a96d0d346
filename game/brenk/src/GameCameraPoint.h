#pragma once

#include "engine/math/Vector3.h"

#include <optional>

namespace Mirrowick::Brenk {
/// A world position in screen pixels through the camera manager's camera; none without either.
[[nodiscard]] std::optional<Engine::Vector3> GameCameraScreenPoint(const Engine::Vector3& worldPosition);
} // namespace Mirrowick::Brenk
