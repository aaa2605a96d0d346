/*
 * Supplies the sample's skins and the 3D stage that previews them. List reads the skin assets, and
 * their IDs drive both the model templates and the colours, so a shop cell and its model match.
 * BuildPreviewStage sets up a camera that draws into the shared preview texture, which the shop
 * canvas then displays.
 */
#include "ShopSampleSkins.h"

#include "meta_packages/shop/DefaultSkinPreview.h"
#include "meta_packages/shop/SkinPreviewManager.h"
#include "meta_packages/template_core/Skin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

#include <string>

namespace Tarvo::Shop::Demo::ShopSampleSkins {
namespace {
using Templates::Core::SkinUnlockMethod;

// The spawn place and the camera are both positioned from this point, so moving it moves the whole
// shot.
constexpr Engine::Vector3 STAGE{1000.0f, 0.0f, 0.0f};

// Makes a new material on each call, so recolouring one does not affect objects built with
// another.
std::shared_ptr<Engine::Material> Material(const Engine::Color& colour, const char* shader) {
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find(shader));
	material->SetColor(colour);
	return material;
}

// A body and a head, each with its own material slot.
Engine::SceneObject& Model(const int32_t id) {
	Engine::SceneObject& model = Engine::SceneObject::Create("Skin model " + std::to_string(id));
	model.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Capsule(0.45f, 1.6f));
	// Uses the same colour lookup as the shop cell's picture, which lets the player recognise the
	// skin.
	model.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Material(ColourOf(id), "Standard"));
	Engine::SceneObject& head = Engine::SceneObject::Create("Head");
	head.transform().SetParent(&model.transform(), false);
	head.transform().SetLocalPosition({0.0f, 1.05f, 0.0f});
	head.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Sphere(0.35f));
	head.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Material({0.95f, 0.85f, 0.7f, 1.0f}, "Standard"));
	return model;
}

std::vector<int32_t> Ids() {
	std::vector<int32_t> ids;
	for (const Templates::Core::BaseSkin* skin : List()) {
		ids.push_back(skin->GetID());
	}
	return ids;
}
} // namespace

// The pointers refer to the loaded assets and do not own them. With no assets in the folder the
// list is empty, and RegisterModels then registers nothing.
std::vector<const Templates::Core::BaseSkin*> List() {
	std::vector<const Templates::Core::BaseSkin*> skins;
	for (const Engine::NamedAsset<Templates::Core::Skin>& asset :
	     Engine::Resources::LoadAll<Templates::Core::Skin>("ShopDemo/Skins")) {
		skins.push_back(asset.Asset);
	}
	return skins;
}

// Adds the ID's hundreds to its last two digits and wraps over the six colours, so equal positions
// in different hundreds get different colours. ID 205 gives 5 + 2 = 7, and 7 % 6 picks index 1,
// the green.
Engine::Color ColourOf(const int32_t id) {
	constexpr Engine::Color COLOURS[] = {{0.85f, 0.3f, 0.3f, 1.0f},  {0.3f, 0.7f, 0.35f, 1.0f},
	                                     {0.25f, 0.55f, 0.9f, 1.0f}, {0.95f, 0.6f, 0.2f, 1.0f},
	                                     {0.6f, 0.35f, 0.85f, 1.0f}, {0.2f, 0.8f, 0.8f, 1.0f}};
	return COLOURS[static_cast<std::size_t>(id % 100 + id / 100) % std::size(COLOURS)];
}

void RegisterModels() {
	for (const int32_t id : Ids()) {
		// The ID is captured by value because the factory runs after the loop has ended. ID 7
		// would be registered as ShopDemo/Model7, the name by which its template is looked up.
		Engine::Templates::Register("ShopDemo/Model" + std::to_string(id),
		                            [id]() -> Engine::SceneObject& { return Model(id); });
	}
}

// Created on the first call and shared from then on, so the camera and the shop image get the same
// texture whichever asks first. It is square, like the 180 by 180 image that shows it.
const std::shared_ptr<Engine::RenderTexture>& PreviewTexture() {
	static const auto s_Texture = std::make_shared<Engine::RenderTexture>(256, 256, 16);
	return s_Texture;
}

void BuildPreviewStage() {
	Engine::Camera& camera = Engine::SceneObject::Create("Preview camera").AddComponent<Engine::Camera>();
	// The camera stands 4 units in front of the stage at height 0.6 and aims at height 0.4, so it
	// looks slightly down.
	camera.transform().SetPosition(STAGE + Engine::Vector3{0.0f, 0.6f, -4.0f});
	camera.transform().LookAt(STAGE + Engine::Vector3{0.0f, 0.4f, 0.0f});
	camera.SetFieldOfView(40.0f);
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor({0.55f, 0.6f, 0.7f, 1.0f});
	// Drawing into the texture keeps this camera's picture off the screen itself.
	camera.SetTargetTexture(PreviewTexture());
	Engine::SceneObject& light = Engine::SceneObject::Create("Preview light");
	light.AddComponent<Engine::Light>().SetType(Engine::LightType::Directional);
	light.transform().SetEulerAngles({40.0f, -30.0f, 0.0f});

	// The manager last: it collects the previews below it when it is created.
	Engine::SceneObject& stage = Engine::SceneObject::Create("Previews");
	Engine::SceneObject& place = Engine::SceneObject::Create("Spawn place");
	place.transform().SetParent(&stage.transform(), false);
	place.transform().SetPosition(STAGE);
	// One hidden-look material is shared by both previews, so a change to it shows in each.
	const std::shared_ptr<Engine::Material> hidden = Material({0.12f, 0.12f, 0.16f, 1.0f}, "Unlit/Color");
	// One preview per unlock method that has a tab in the shop. A further tab would need its
	// method added here to get a preview.
	for (const SkinUnlockMethod method : {SkinUnlockMethod::Shop, SkinUnlockMethod::ChestRoom}) {
		Engine::SceneObject& object =
		    Engine::SceneObject::Create("Preview " + std::to_string(static_cast<int>(method)));
		object.transform().SetParent(&stage.transform(), false);
		DefaultSkinPreview& preview = object.AddComponent<DefaultSkinPreview>();
		preview.m_SkinUnlockMethod = method;
		preview.m_Camera = camera;
		preview.m_HiddenPreviewMaterial = hidden;
		// One place for both: a preview clears it before it shows its skin, so only the last one previewed stays.
		preview.m_PlaceToSpawnSkinPreview = place.transform();
	}
	stage.AddComponent<SkinPreviewManager>();
}
} // namespace Tarvo::Shop::Demo::ShopSampleSkins
