#include "game/brenk/MaterialAsset.h"
#include "game/brenk/PassengerSkinDataAsset.h"
#include "game/brenk/SkinDataAsset.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveMesh.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
namespace {
Engine::Vector3 ReadSize(const Engine::Json& json) {
	Engine::Vector3 size = Engine::Vector3::one;
	const Engine::Json* const value = json.Find("size");
	if (value != nullptr && value->IsArray() && value->Size() == 3) {
		size = {(*value)[0].AsFloat(1.0f), (*value)[1].AsFloat(1.0f), (*value)[2].AsFloat(1.0f)};
	}
	return size;
}

std::shared_ptr<Engine::Mesh> ReadMesh(const Engine::Json& json) {
	const std::string primitive = json.GetString("primitive");
	const Engine::Vector3 size = ReadSize(json);
	if (primitive == "Box") {
		return Engine::PrimitiveMesh::Box(size);
	}
	if (primitive == "Cylinder") {
		return Engine::PrimitiveMesh::Cylinder(size.x * 0.5f, size.y);
	}
	if (primitive == "Capsule") {
		return Engine::PrimitiveMesh::Capsule(size.x * 0.5f, size.y);
	}
	if (primitive == "Sphere") {
		return Engine::PrimitiveMesh::Sphere(size.x * 0.5f);
	}
	Debug::LogWarningCat("[WagonSkinDataAsset] Unknown mesh primitive \"", primitive, "\"; the skin has no mesh");
	return nullptr;
}
} // namespace

void SkinDataAsset::ReadShopSprite(const Engine::Json& json, SkinDataAsset& asset) {
	asset.m_ShopSprite = json.GetString("m_ShopSprite", asset.m_ShopSprite);
}

void PassengerSkinDataAsset::FromJson(const Engine::Json& json, PassengerSkinDataAsset& asset) {
	ReadShopSprite(json, asset);
	if (const std::string material = json.GetString("m_CharacterMaterial"); !material.empty()) {
		asset.m_CharacterMaterial = MaterialAsset::Load(material);
	}
	asset.m_Helmet = json.GetString("m_Helmet", asset.m_Helmet);
	asset.m_GlovesRight = json.GetString("m_GlovesRight", asset.m_GlovesRight);
	asset.m_GlovesLeft = json.GetString("m_GlovesLeft", asset.m_GlovesLeft);
	asset.m_ShoesRight = json.GetString("m_ShoesRight", asset.m_ShoesRight);
	asset.m_ShoesLeft = json.GetString("m_ShoesLeft", asset.m_ShoesLeft);
	asset.m_Bag = json.GetString("m_Bag", asset.m_Bag);
}

void WagonSkinDataAsset::FromJson(const Engine::Json& json, WagonSkinDataAsset& asset) {
	ReadShopSprite(json, asset);
	if (const Engine::Json* const mesh = json.Find("m_WagonMesh"); mesh != nullptr && mesh->IsObject()) {
		asset.m_WagonMesh = ReadMesh(*mesh);
	}
	if (const Engine::Json* const materials = json.Find("m_WagonMaterials")) {
		asset.m_WagonMaterials.clear();
		for (const Engine::Json& name : materials->Elements()) {
			if (std::shared_ptr<Engine::Material> material = MaterialAsset::Load(name.AsString())) {
				asset.m_WagonMaterials.push_back(std::move(material));
			}
		}
	}
	asset.m_Skin = json.GetString("m_Skin", asset.m_Skin);
}
} // namespace Mirrowick::Brenk
