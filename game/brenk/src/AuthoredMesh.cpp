/*
 * Builds a primitive mesh from a short JSON description. Read takes the primitive's name and the
 * full size from ReadSize, then converts that size into the arguments of the matching factory.
 */
#include "AuthoredMesh.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveMesh.h"
#include "foundations/core/Debug.h"

#include <string>

namespace Mirrowick::Brenk::AuthoredMesh {
namespace {
// Gives 1 x 1 x 1 unless the entry is an array of exactly three elements.
Engine::Vector3 ReadSize(const Engine::Json& json) {
	Engine::Vector3 size = Engine::Vector3::one;
	const Engine::Json* const value = json.Find("size");
	if (value != nullptr && value->IsArray() && value->Size() == 3) {
		size = {(*value)[0].AsFloat(1.0f), (*value)[1].AsFloat(1.0f), (*value)[2].AsFloat(1.0f)};
	}
	return size;
}
} // namespace

std::shared_ptr<Engine::Mesh> Read(const Engine::Json& json, const std::string_view owner) {
	const std::string primitive = json.GetString("primitive");
	const Engine::Vector3 size = ReadSize(json);
	if (primitive == "Box") {
		return Engine::PrimitiveMesh::Box(size);
	}
	if (primitive == "Cylinder") {
		// The factory takes a radius, so the authored diameter is halved: size [2, 3, 2] gives
		// radius 1 and height 3, and z is ignored.
		return Engine::PrimitiveMesh::Cylinder(size.x * 0.5f, size.y);
	}
	if (primitive == "Capsule") {
		return Engine::PrimitiveMesh::Capsule(size.x * 0.5f, size.y);
	}
	if (primitive == "Sphere") {
		return Engine::PrimitiveMesh::Sphere(size.x * 0.5f);
	}
	if (primitive == "Plane") {
		return Engine::PrimitiveMesh::Plane(Engine::Vector2{size.x, size.z});
	}
	Debug::LogWarningCat("[", owner, "] Unknown mesh primitive \"", primitive, "\"; no mesh");
	return nullptr;
}
} // namespace Mirrowick::Brenk::AuthoredMesh
