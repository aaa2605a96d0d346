#pragma once

#include "engine/json/Json.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {
/// Cameras and meshes as authored component types of object trees: "Camera" (orthographic, orthographicSize,
/// fieldOfView, depth, clearFlags, backgroundColor, and "targetSprite": {"name", "width", "height"}, a render
/// texture the camera draws into, shown by UI images naming the sprite), "MeshFilter" (a primitive mesh) and
/// "MeshRenderer" (color: a Standard material of its own). Registering again replaces the same readers.
class AuthoredRenderTypes {
public:
	static void Register();
	/// {"primitive": "Box" | "Sphere" | "Capsule" | "Cylinder", "size": [x, y, z]}: a box of the size, or a round
	/// shape x wide and y high; null, with a warning, for another primitive.
	[[nodiscard]] static std::shared_ptr<Mesh> ReadPrimitive(const Json& json);
};
} // namespace Engine
