#pragma once

#include "game/brenk/SkinDataAsset.h"

#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// One wagon skin, a data asset found by resource name: the wagon's mesh, its materials (one per sub-mesh) and one
/// optional decoration template. JSON: {"m_ShopSprite": ..., "m_WagonMesh": {"primitive": "Box" | "Cylinder" |
/// "Capsule" | "Sphere", "size": [x, y, z]}, "m_WagonMaterials": ["<material resource>", ...], "m_Skin": "<template>"}.
class WagonSkinDataAsset final : public SkinDataAsset {
public:
	/// An unknown primitive gives no mesh and a material that does not load is left out, each with a warning.
	static void FromJson(const Engine::Json& json, WagonSkinDataAsset& asset);

	[[nodiscard]] const std::shared_ptr<Engine::Mesh>& WagonMesh() const { return m_WagonMesh; }
	[[nodiscard]] const std::vector<std::shared_ptr<Engine::Material>>& WagonMaterials() const {
		return m_WagonMaterials;
	}
	[[nodiscard]] const std::string& Skin() const { return m_Skin; }

	// Shared with every wagon wearing the skin.
	std::shared_ptr<Engine::Mesh> m_WagonMesh;
	std::vector<std::shared_ptr<Engine::Material>> m_WagonMaterials;
	std::string m_Skin;
};
} // namespace Mirrowick::Brenk
