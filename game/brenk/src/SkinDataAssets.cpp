/*
 * Fills the passenger and wagon skin assets from JSON, with the shop sprite read by one shared
 * helper. Text fields pass their present value as the default, so a missing key leaves the asset
 * as it was.
 */
#include "AuthoredMesh.h"

#include "game/brenk/MaterialAsset.h"
#include "game/brenk/PassengerSkinDataAsset.h"
#include "game/brenk/SkinDataAsset.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "engine/authoring/AuthoredRenderTypes.h"

namespace Mirrowick::Brenk {
void SkinDataAsset::ReadShopSprite(const Engine::Json& json, SkinDataAsset& asset) {
	asset.m_ShopSprite = json.GetString("m_ShopSprite", asset.m_ShopSprite);
}

void PassengerSkinDataAsset::FromJson(const Engine::Json& json, PassengerSkinDataAsset& asset) {
	ReadShopSprite(json, asset);
	// An empty or missing name keeps the current material instead of replacing it with a failed
	// load.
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
		asset.m_WagonMesh = Engine::AuthoredRenderTypes::ReadPrimitive(*mesh);
	}
	if (const Engine::Json* const materials = json.Find("m_WagonMaterials")) {
		// A present key replaces the whole list, even with an empty one; a missing key keeps it.
		// Names that do not load are dropped and later ones move up: if the second of three fails,
		// the third lands at index 1.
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
