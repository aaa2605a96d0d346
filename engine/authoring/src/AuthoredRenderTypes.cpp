/*
 * Reads cameras, mesh filters and mesh renderers from JSON onto scene objects. Register ties a
 * type name to a reader; a reader takes the object and its JSON, gets its component through
 * AuthoredObjects::Ensure and sets the fields. A missing key keeps the component's present value,
 * so partial data changes just what it names. Meshes come from ReadPrimitive, which also serves
 * callers outside the readers.
 */
#include "engine/authoring/AuthoredRenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/resources/AuthoredObjects.h"

#include <algorithm>
#include <string>

namespace Engine {
namespace {
void ReadTargetSprite(const Json& json, Camera& camera) {
	const std::string name = json.GetString("name");
	// Sizes below 1 are raised to 1, so the texture has at least one pixel.
	const int width = std::max(1, json.GetInt("width", 256));
	const int height = std::max(1, json.GetInt("height", 256));
	auto texture = std::make_shared<RenderTexture>(width, height, 24);
	texture->SetName(name);
	camera.SetTargetTexture(texture);
	// Camera and sprite share one texture, so an image showing the sprite shows what the camera
	// draws. Without a name nothing is registered, though the camera still draws into the texture.
	if (!name.empty()) {
		Sprite::Register(
		    name,
		    Sprite::Create(texture, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f}));
	}
}

void ReadCamera(SceneObject& object, const Json& json) {
	Camera& camera = AuthoredObjects::Ensure<Camera>(object);
	camera.SetOrthographic(json.GetBool("orthographic", camera.orthographic()));
	camera.SetOrthographicSize(json.GetFloat("orthographicSize", camera.orthographicSize()));
	camera.SetFieldOfView(json.GetFloat("fieldOfView", camera.fieldOfView()));
	camera.SetDepth(json.GetFloat("depth", camera.depth()));
	// Clamped before the cast, so an out-of-range number becomes the nearest end: 0 turns into 1,
	// 9 into 4.
	camera.SetClearFlags(static_cast<CameraClearFlags>(
	    std::clamp(json.GetInt("clearFlags", static_cast<int>(camera.clearFlags())), 1, 4)));
	if (const auto color = AuthoredObjects::ReadColor(json.Find("backgroundColor"))) {
		camera.SetBackgroundColor(*color);
	}
	// A value that is not an object is ignored and leaves the camera's target as it is.
	if (const Json* const target = json.Find("targetSprite"); target != nullptr && target->IsObject()) {
		ReadTargetSprite(*target, camera);
	}
}

void ReadMeshFilter(SceneObject& object, const Json& json) {
	MeshFilter& filter = AuthoredObjects::Ensure<MeshFilter>(object);
	// Without the key the filter keeps its mesh. With an unknown primitive name ReadPrimitive
	// returns null, and that null replaces the mesh.
	if (json.Contains("primitive")) {
		filter.SetSharedMesh(AuthoredRenderTypes::ReadPrimitive(json));
	}
}

} // namespace

void AuthoredRenderTypes::ReadMeshRenderer(SceneObject& object, const Json& json) {
	MeshRenderer& renderer = AuthoredObjects::Ensure<MeshRenderer>(object);
	if (const auto color = AuthoredObjects::ReadColor(json.Find("color"))) {
		// A new material for each call, so colouring this object does not tint others. Without a
		// readable colour the renderer keeps the material it has.
		auto material = std::make_shared<Material>(Shader::Find("Standard"));
		material->SetColor(*color);
		renderer.SetSharedMaterial(std::move(material));
	}
}

std::shared_ptr<Mesh> AuthoredRenderTypes::ReadPrimitive(const Json& json) {
	const std::string primitive = json.GetString("primitive");
	// A missing or unreadable size means one unit along each axis.
	const Vector3 size = AuthoredObjects::ReadVector3(json.Find("size")).value_or(Vector3::one);
	if (primitive == "Box") {
		return PrimitiveMesh::Box(size);
	}
	if (primitive == "Cylinder") {
		// Size gives full extents, so x is halved into a radius: {2, 3, 2} is a cylinder of radius
		// 1 and height 3. The z value plays no part in the round shapes, nor does y in the sphere.
		return PrimitiveMesh::Cylinder(size.x * 0.5f, size.y);
	}
	if (primitive == "Capsule") {
		return PrimitiveMesh::Capsule(size.x * 0.5f, size.y);
	}
	if (primitive == "Sphere") {
		return PrimitiveMesh::Sphere(size.x * 0.5f);
	}
	if (primitive == "Plane") {
		return PrimitiveMesh::Plane(Vector2{size.x, size.z});
	}
	// A missing "primitive" arrives here too, as an empty name.
	Log::Write(LogType::Warning, "[AuthoredRenderTypes] Unknown mesh primitive \"" + primitive + "\"; no mesh");
	return nullptr;
}

void AuthoredRenderTypes::Register() {
	AuthoredObjects::RegisterReader("Camera", ReadCamera);
	AuthoredObjects::RegisterReader("MeshFilter", ReadMeshFilter);
	AuthoredObjects::RegisterReader("MeshRenderer", ReadMeshRenderer);
}
} // namespace Engine
