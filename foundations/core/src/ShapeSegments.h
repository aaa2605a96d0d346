#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Tarvo::Core {
/// One straight piece of a wire shape, in world space.
struct ShapeSegment {
	Engine::Vector3 Start;
	Engine::Vector3 End;
};

using ShapeSegments = std::vector<ShapeSegment>;

// The wire shapes both drawing families of DebugExtensions share; the families only choose how to emit them.
// A zero axis (up, direction, or start equal to end) stands for world up.
[[nodiscard]] ShapeSegments PointSegments(const Engine::Vector3& position, float scale);
[[nodiscard]] ShapeSegments BoundsSegments(const Engine::Bounds& bounds);
[[nodiscard]] ShapeSegments LocalCubeSegments(const Engine::Matrix4x4& space, const Engine::Vector3& size,
                                              const Engine::Vector3& center);
[[nodiscard]] ShapeSegments CircleSegments(const Engine::Vector3& position, const Engine::Vector3& up, float radius);
[[nodiscard]] ShapeSegments WireSphereSegments(const Engine::Vector3& position, float radius);
[[nodiscard]] ShapeSegments CylinderSegments(const Engine::Vector3& start, const Engine::Vector3& end, float radius);
[[nodiscard]] ShapeSegments ConeSegments(const Engine::Vector3& position, const Engine::Vector3& direction,
                                         float angle);
[[nodiscard]] ShapeSegments ArrowSegments(const Engine::Vector3& position, const Engine::Vector3& direction);
[[nodiscard]] ShapeSegments CapsuleSegments(const Engine::Vector3& start, const Engine::Vector3& end, float radius);
} // namespace Tarvo::Core
