#pragma once

#include "engine/json/Json.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Mirrowick::Brenk::AuthoredMesh {
/// The mesh of {"primitive": "Box" | "Cylinder" | "Capsule" | "Sphere" | "Plane", "size": [x, y, z]} (the whole
/// extent: a round shape's diameter is x, its height y; a plane spans x by z); null, with a warning naming owner,
/// for an unknown primitive.
[[nodiscard]] std::shared_ptr<Engine::Mesh> Read(const Engine::Json& json, std::string_view owner);
} // namespace Mirrowick::Brenk::AuthoredMesh
