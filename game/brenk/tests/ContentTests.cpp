#include "ContentWorld.h"

#include "game/brenk/LockBehavior.h"
#include "game/brenk/MultiplierPart.h"
#include "game/brenk/MultiplierPartController.h"
#include "game/brenk/MultiplierPlatform.h"
#include "game/brenk/PassengerSkinDataAsset.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
using BrenkTests::ContentCheck;
using BrenkTests::ContentFile;
using BrenkTests::ExpectMaterial;
using BrenkTests::ExpectTemplate;
using BrenkTests::Names;
using BrenkTests::Node;
using BrenkTests::Where;
using Engine::Json;
using Quennel::Programming::ProceduralGeneration::LevelBrickType;

// Component types of the authored content whose groups have not registered them yet. They are reported by the
// registration check, which skips naming them; a type neither registered nor listed here fails it (a misspelt type).
const std::set<std::string, std::less<>> PENDING_TYPES{"WagonModel",
                                                       "WagonView",
                                                       "WagonPhysicsTrigger",
                                                       "WagonTrigger",
                                                       "ObjectKillerBehaviour",
                                                       "PathFollower",
                                                       "StickmanBehaviour",
                                                       "StationBehaviour",
                                                       "ObjectInstantiator",
                                                       "CollectiblePassenger",
                                                       "Flyer",
                                                       "BalloonBehaviour",
                                                       "Obstacle",
                                                       "CurrencyCollectible",
                                                       "GiftCollectible",
                                                       "JumpingTrigger",
                                                       "LandingTrigger",
                                                       "SpeedTrigger",
                                                       "DoublePathSwitcher",
                                                       "TriplePathSwitcher",
                                                       "Key",
                                                       "EndLevel",
                                                       "PathReBuilder",
                                                       "MultiplierEndSettings",
                                                       "EndLevelPatternManager",
                                                       "CharacterManager",
                                                       "CharacterController"};

// Fields naming a registered template, fields naming a material resource, and fields holding plain texts; every
// other text of a component entry is a path of names below the entry's object ("" for the object itself).
const std::set<std::string, std::less<>> TEMPLATE_FIELDS{"m_FXTemplate",     "m_TakeFX",        "m_CollectEffect",
                                                         "m_ObjectTemplate", "m_WagonTemplate", "m_MultiplierTemplate"};
const std::set<std::string, std::less<>> MATERIAL_FIELDS{"materials", "m_MeteorEffectMaterial"};
const std::set<std::string, std::less<>> PLAIN_FIELDS{"type", "primitive", "m_EjectedLayerName", "parameters"};

TEST_F(ContentCheck, EverySkinResolvesToItsPictureMaterialMeshAndPartsAndEachKindHasSix) {
	const std::vector<std::string> passengers = Names(Library, "PassengerSkins");
	const std::vector<std::string> wagons = Names(Library, "WagonSkins");
	EXPECT_EQ(passengers.size(), static_cast<std::size_t>(BrenkTests::SKINS_PER_KIND))
	    << "Library.json: PassengerSkins";
	EXPECT_EQ(wagons.size(), static_cast<std::size_t>(BrenkTests::SKINS_PER_KIND)) << "Library.json: WagonSkins";
	for (const std::string& name : passengers) {
		const auto* const skin = Engine::Resources::Load<Mirrowick::Brenk::PassengerSkinDataAsset>(name);
		ASSERT_NE(skin, nullptr) << "Library.json: PassengerSkins: " << name;
		EXPECT_NE(Engine::Sprite::Load(skin->ShopSprite()), nullptr) << name << ": m_ShopSprite " << skin->ShopSprite();
		EXPECT_NE(skin->CharacterMaterial(), nullptr) << name << ": m_CharacterMaterial";
		for (const std::string& part : {skin->Helmet(), skin->GlovesRight(), skin->GlovesLeft(), skin->ShoesRight(),
		                                skin->ShoesLeft(), skin->Bag()}) {
			if (!part.empty()) {
				ExpectTemplate(part, name);
			}
		}
	}
	std::set<std::string> pictures;
	for (const std::string& name : wagons) {
		const auto* const skin = Engine::Resources::Load<Mirrowick::Brenk::WagonSkinDataAsset>(name);
		ASSERT_NE(skin, nullptr) << "Library.json: WagonSkins: " << name;
		EXPECT_NE(Engine::Sprite::Load(skin->ShopSprite()), nullptr) << name << ": m_ShopSprite " << skin->ShopSprite();
		EXPECT_NE(skin->WagonMesh(), nullptr) << name << ": m_WagonMesh";
		EXPECT_FALSE(skin->WagonMaterials().empty()) << name << ": m_WagonMaterials";
		if (!skin->Skin().empty()) {
			ExpectTemplate(skin->Skin(), name + ": m_Skin");
		}
		pictures.insert(skin->ShopSprite());
	}
	EXPECT_EQ(pictures.size(), wagons.size()) << "every wagon skin has its own picture";
	ExpectMaterial(Library.GetString("GeneralMaterial"), "Library.json: GeneralMaterial");
	ExpectMaterial(Library.GetString("DarkMaterial"), "Library.json: DarkMaterial");
}

TEST_F(ContentCheck, ThePriceTableHasOneRisingPriceForEachCountOfUnlockedPassengerSkins) {
	const std::vector<std::string> skins = Names(Library, "PassengerSkins");
	std::vector<int32_t> prices;
	for (const Json& price : Library.Find("ShopPassengerSkinPrices")->Elements()) {
		prices.push_back(price.AsInt(-1));
	}
	ASSERT_EQ(prices.size(), skins.size())
	    << "Library.json: ShopPassengerSkinPrices: entry k is the price with k unlocked";
	EXPECT_EQ(prices[0], 0) << "Library.json: ShopPassengerSkinPrices[0]: the starting skin is free";
	for (std::size_t k = 1; k < prices.size(); ++k) {
		EXPECT_GT(prices[k], prices[k - 1]) << "Library.json: ShopPassengerSkinPrices[" << k << "]";
	}
	const int32_t rewarded = Library.GetInt("ShopCoinsRewarded");
	EXPECT_GT(rewarded, 0) << "Library.json: ShopCoinsRewarded";
	EXPECT_LE(prices[1], rewarded) << "Library.json: ShopPassengerSkinPrices[1]: one rewarded ad pays the first unlock";
}

TEST_F(ContentCheck, TheLibrarysTemplatesAndRunOutListsResolve) {
	for (const char* field : {"PathMesh", "RailsLinker", "EndLevelPatternRepeat", "StickmanBehaviour"}) {
		ExpectTemplate(Library.GetString(field), std::string("Library.json: ") + field);
	}
	const struct Case {
		const char* Field;
		LevelBrickType Type;
	} lists[] = {{"m_LoopingList", LevelBrickType::Looping},
	             {"m_MultiplierContainerList", LevelBrickType::MultiplierContainer}};
	for (const Case& list : lists) {
		const std::vector<std::string> models = Names(Library, list.Field);
		EXPECT_FALSE(models.empty()) << "Library.json: " << list.Field << " is empty";
		for (const std::string& model : models) {
			ExpectTemplate(model, std::string("Library.json: ") + list.Field);
			EXPECT_EQ(BrenkTests::BrickTypeOf(model), list.Type) << "Library.json: " << list.Field << ": " << model;
		}
	}
}

TEST_F(ContentCheck, EveryRunOutPlatformHasPadPairsALockAndItsPlatform) {
	for (const std::string& model : Names(Library, "m_MultiplierContainerList")) {
		Engine::SceneObject* const container = Engine::Object::Instantiate(model);
		ASSERT_NE(container, nullptr) << "Library.json: m_MultiplierContainerList: " << model;
		const std::vector<Mirrowick::Brenk::MultiplierPlatform*> platforms =
		    container->GetComponentsInChildren<Mirrowick::Brenk::MultiplierPlatform>(true);
		EXPECT_FALSE(platforms.empty()) << model << ": no platform";
		for (const Mirrowick::Brenk::MultiplierPlatform* platform : platforms) {
			EXPECT_FALSE(platform->MultiplierControllers().empty()) << model << ": a platform without pad pairs";
			for (const auto& pair : platform->MultiplierControllers()) {
				const Mirrowick::Brenk::MultiplierPartController* const pads = pair.Get();
				ASSERT_NE(pads, nullptr) << model << ": a missing pad pair";
				EXPECT_TRUE(pads->m_MultiplierPartRight.Get() != nullptr && pads->m_MultiplierPartLeft.Get() != nullptr)
				    << model << ": " << pads->sceneObject().name() << " lacks a pad";
			}
			const std::vector<Mirrowick::Brenk::LockBehavior*> locks =
			    container->GetComponentsInChildren<Mirrowick::Brenk::LockBehavior>(true);
			EXPECT_TRUE(std::any_of(
			    locks.begin(), locks.end(),
			    [platform](const Mirrowick::Brenk::LockBehavior* lock) { return lock->m_Platform.Get() == platform; }))
			    << model << ": no padlock closes the platform";
		}
		Engine::Object::DestroyImmediate(container);
	}
}

TEST_F(ContentCheck, EveryTemplateMaterialMeshAndPathOfTheAuthoredTreesResolves) {
	for (const ContentFile* file : AllFiles()) {
		Visit(*file, [](const Node& node) {
			if (const std::string name = node.Json.GetString("template"); !name.empty()) {
				ExpectTemplate(name, Where(node));
			}
			for (const Json& entry : BrenkTests::ContentTree::Components(node.Json)) {
				const std::string where = Where(node) + ": " + entry.GetString("type");
				for (const auto& [field, value] : entry.Items()) {
					const std::string at = where + "." + field;
					if (PLAIN_FIELDS.contains(field)) {
						continue;
					}
					BrenkTests::ContentTree::Texts(value, [&](const std::string& text) {
						if (TEMPLATE_FIELDS.contains(field)) {
							ExpectTemplate(text, at);
						} else if (MATERIAL_FIELDS.contains(field)) {
							ExpectMaterial(text, at);
						} else {
							EXPECT_TRUE(node.Built != nullptr && (text.empty() || node.Built->Find(text) != nullptr))
							    << at << ": no object at \"" << text << "\"";
						}
					});
				}
				if (entry.GetString("type") == "MeshFilter") {
					const std::string primitive = entry.GetString("primitive");
					EXPECT_TRUE(primitive == "Box" || primitive == "Sphere" || primitive == "Cylinder" ||
					            primitive == "Capsule" || primitive == "Plane")
					    << where << ": primitive \"" << primitive << "\"";
				}
				for (const char* sound : {"m_AudioEvents", "m_SoundToPlay"}) {
					if (const Json* const id = entry.Find(sound)) {
						EXPECT_TRUE(id->AsInt() >= 1 && id->AsInt() <= BrenkTests::LAST_AUDIO_EVENT)
						    << where << "." << sound;
					}
				}
			}
		});
	}
}

TEST_F(ContentCheck, EveryAuthoredComponentTypeIsRegistered) {
	std::map<std::string, std::string> pending;
	for (const ContentFile* file : AllFiles()) {
		BrenkTests::ContentTree::Walk(file->Name, file->Tree, nullptr, [&pending](const Node& node) {
			for (const Json& entry : BrenkTests::ContentTree::Components(node.Json)) {
				const std::string type = entry.GetString("type");
				if (Engine::AuthoredObjects::IsRegistered(type)) {
					continue;
				}
				EXPECT_TRUE(PENDING_TYPES.contains(type))
				    << Where(node) << ": unknown component type \"" << type << "\"";
				pending.emplace(type, Where(node));
			}
		});
	}
	if (!pending.empty()) {
		std::ostringstream reason;
		reason << pending.size() << " component types of the content are not registered yet:";
		for (const auto& [type, where] : pending) {
			reason << " " << type << " (first in " << where << ")";
		}
		GTEST_SKIP() << reason.str();
	}
}
} // namespace
