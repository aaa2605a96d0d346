#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {
/// Ready-made meshes centred on the origin, with normals, uv0 and bounds, one sub-mesh each.
class PrimitiveMesh {
public:
	[[nodiscard]] static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one);
	/// Latitude-longitude sphere; segments are clamped to at least 3 around and 2 from pole to pole.
	[[nodiscard]] static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitude = 24, int latitude = 16);
	/// Along Y, capped.
	[[nodiscard]] static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
	/// Along Y; height includes the two half-spheres (raised to 2 x radius when shorter).
	[[nodiscard]] static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
	/// In the XZ plane facing up, split into cells on each side.
	[[nodiscard]] static std::shared_ptr<Mesh> Plane(const Vector2& size = {10.0f, 10.0f}, int cells = 1);
};
} // namespace Engine
