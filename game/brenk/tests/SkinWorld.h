/*
 * Authors a complete set of skins on top of the basic game world. The constructor writes JSON
 * resources for the materials, for the skins that name them and for the library that names the
 * skins, then registers the two part templates the skins refer to. A derived fixture's constructor
 * runs after this one, so a game it creates finds the resources and templates in place. Tests
 * fetch the materials they expect through Material(), by the same resource paths that the skins
 * use.
 */
#pragma once

#include "BrenkWorld.h"

#include "game/brenk/MaterialAsset.h"
#include "game/brenk/MaterialSkinPart.h"

#include "engine/core/Templates.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>
#include <string>

namespace BrenkTests {
/// The game world with authored skins: passenger skin 0 plain, 1 with a helmet and a bag, 2 to 5 plain, each in its
/// own body material; wagon skins 0 to 3, skin 1 with a decoration of its own material; general and dark materials.
class SkinWorld : public BrenkWorld {
protected:
	SkinWorld() {
		// The prefix Skins/Mat_ is repeated in the JSON below and in Material(): "Body3" is stored
		// as Skins/Mat_Body3. Change it in one place and the others no longer find the material.
		for (const char* material : {"General", "Dark", "Body0", "Body1", "Body2", "Body3", "Body4", "Body5", "Wagon0",
		                             "Wagon1", "Wagon2", "Wagon3", "Decoration"}) {
			WriteResource(std::string("Skins/Mat_") + material, R"({"shader": "Standard"})");
		}
		for (int i = 0; i < 6; ++i) {
			// Starts with a comma because it is spliced in before the closing brace; the other
			// skins leave both keys out.
			const std::string parts = i == 1 ? R"(, "m_Helmet": "Test_Part", "m_Bag": "Test_Part")" : "";
			WriteResource("Skins/P" + std::to_string(i), R"({"m_ShopSprite": "P)" + std::to_string(i) +
			                                                 R"(", "m_CharacterMaterial": "Skins/Mat_Body)" +
			                                                 std::to_string(i) + "\"" + parts + "}");
		}
		for (int i = 0; i < 4; ++i) {
			const std::string decoration = i == 1 ? R"(, "m_Skin": "Test_Decoration")" : "";
			// The same material fills both slots, so W2 lists Skins/Mat_Wagon2 twice. A skin that
			// painted just the first slot would then be noticed.
			WriteResource(
			    "Skins/W" + std::to_string(i),
			    R"({"m_WagonMesh": {"primitive": "Box", "size": [1, 1, 2]}, "m_WagonMaterials": ["Skins/Mat_Wagon)" +
			        std::to_string(i) + R"(", "Skins/Mat_Wagon)" + std::to_string(i) + "\"]" + decoration + "}");
		}
		// A skin's place in these arrays is the index used by the equipped IDs and the unlocked
		// lists, so the order must follow the numbers in the names.
		WriteResource("Library", R"({"PassengerSkins": ["Skins/P0", "Skins/P1", "Skins/P2", "Skins/P3", "Skins/P4",
		                             "Skins/P5"], "WagonSkins": ["Skins/W0", "Skins/W1", "Skins/W2", "Skins/W3"],
		                             "ShopPassengerSkinPrices": [0, 100, 200, 400], "ShopCoinsRewarded": 100,
		                             "GeneralMaterial": "Skins/Mat_General", "DarkMaterial": "Skins/Mat_Dark"})");
		Engine::Templates::Register("Test_Part", []() -> Engine::SceneObject& { return Part("Part", nullptr); });
		// The material is looked up when the template is instantiated, not when it is registered.
		// The temporary shared pointer lives until Part returns, which keeps the raw pointer valid
		// during the call.
		Engine::Templates::Register("Test_Decoration", []() -> Engine::SceneObject& {
			return Part("Decoration", Material("Decoration").get());
		});
	}

	// Tests compare the result by pointer with what a renderer holds, so they rely on repeated
	// loads of one path giving the same object.
	static std::shared_ptr<Engine::Material> Material(const std::string& name) {
		return Mirrowick::Brenk::MaterialAsset::Load("Skins/Mat_" + name);
	}

	/// A part template: a box drawn with material (none: a fresh one), its root a MaterialSkinPart.
	static Engine::SceneObject& Part(const char* name, Engine::Material* material) {
		Engine::SceneObject& part = Engine::SceneObject::Create(name);
		part.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Box());
		Engine::MeshRenderer& renderer = part.AddComponent<Engine::MeshRenderer>();
		// shared_from_this joins the existing ownership, so a material passed in must already be
		// held by a shared pointer. With null, each instance gets a material of its own that
		// matches none of the library's.
		renderer.SetSharedMaterial(material != nullptr
		                               ? material->shared_from_this()
		                               : std::make_shared<Engine::Material>(Engine::Shader::Find("Standard")));
		part.AddComponent<Mirrowick::Brenk::MaterialSkinPart>();
		return part;
	}
};
} // namespace BrenkTests
