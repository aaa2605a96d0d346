/*
 * Tests which materials, meshes and attached parts a stickman or a wagon ends up with when a skin
 * is equipped, previewed dark or restored from a save. A test writes the equipped index and the
 * unlocked list into the game's data, builds a model and steps the loop, which gives the skin
 * component a frame to dress it. Later changes go through Equip, which writes the index, tells the
 * game manager and steps again. Expected materials are fetched by name and compared as shared
 * pointers, so an equal copy of a material would fail.
 */
#include "SkinWorld.h"

#include "game/brenk/InGamePassengerSkin.h"
#include "game/brenk/InGameWagonSkin.h"
#include "game/brenk/PassengerSkin.h"
#include "game/brenk/ShopPassengerSkin.h"
#include "game/brenk/ShopWagonSkin.h"

#include "engine/random/SharedRandom.h"
#include "engine/testing/LogCapture.h"

#include <set>
#include <vector>

using BrenkTests::SkinWorld;
using Mirrowick::Brenk::GameManager;
using Mirrowick::Brenk::InGamePassengerSkin;
using Mirrowick::Brenk::InGameWagonSkin;
using Mirrowick::Brenk::PassengerSkin;
using Mirrowick::Brenk::ShopPassengerSkin;
using Mirrowick::Brenk::ShopWagonSkin;
using Mirrowick::Brenk::SkinType;

namespace {
class Skins : public SkinWorld {
protected:
	// Runs one frame after creating the game, so a test body starts writing to its data with that
	// frame behind it.
	Skins() {
		Game = &CreateGame();
		Loop->Step();
	}

	/// A stickman: its body renderer on the root, a head and a back as attachment points.
	template <typename T> T& Stickman(const bool startCharacter = false) {
		Engine::SceneObject& body = Engine::SceneObject::Create("Stickman");
		body.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Capsule());
		body.AddComponent<Engine::MeshRenderer>();
		Engine::SceneObject& head = Engine::SceneObject::Create("Head");
		head.transform().SetParent(&body.transform());
		// With the head one unit up, a part that kept its world position at the origin when
		// parented would read as local (0, -1, 0), which the check for a zero local position
		// catches.
		head.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
		Engine::SceneObject& back = Engine::SceneObject::Create("Back");
		back.transform().SetParent(&body.transform());
		T& skin = body.AddComponent<T>();
		// The roots are assigned after AddComponent has returned, so they are in place for code
		// that runs later, in the caller's next Loop->Step(), and not for anything the component
		// does while being added.
		skin.m_HelmetRoot = Engine::Handle<Engine::Transform>(&head.transform());
		skin.m_BagRoot = Engine::Handle<Engine::Transform>(&back.transform());
		// The flag is compiled in for InGamePassengerSkin alone; for another T the argument has no
		// effect.
		if constexpr (std::is_same_v<T, InGamePassengerSkin>) {
			skin.m_IsStartCharacter = startCharacter;
		}
		return skin;
	}

	/// A wagon: mesh filter and renderer on the root, a child as the decoration's root.
	template <typename T> T& Wagon() {
		Engine::SceneObject& wagon = Engine::SceneObject::Create("Wagon");
		wagon.AddComponent<Engine::MeshFilter>();
		wagon.AddComponent<Engine::MeshRenderer>();
		Engine::SceneObject& root = Engine::SceneObject::Create("Root");
		root.transform().SetParent(&wagon.transform());
		// Unlike the two roots in Stickman, no handle to the Root child is set on the component.
		return wagon.AddComponent<T>();
	}

	static std::shared_ptr<Engine::Material> Body(const PassengerSkin& skin) {
		return skin.GetComponent<Engine::MeshRenderer>()->sharedMaterial();
	}

	// The index is written before the call because ChangeSelectedSkin is passed just the type. The
	// step then lets the skins dress and lets replaced parts, which go at the end of the frame,
	// disappear before the caller counts them. Nothing here looks at the unlocked list, so a test
	// that needs the skin unlocked must do that itself.
	void Equip(const SkinType type, const int index) {
		(type == SkinType::Passenger ? Game->data()->CurrentSkinPassengerID : Game->data()->CurrentSkinWagonID) = index;
		Game->ChangeSelectedSkin(type);
		Loop->Step();
	}

	// Belongs to the current launch: a test that calls Relaunch() has to assign it again from
	// CreateGame().
	GameManager* Game = nullptr;
};
} // namespace

TEST_F(Skins, APassengerWearsTheEquippedSkinsPartsAtTheirRootsInTheGeneralMaterialAndItsBodyMaterial) {
	Game->data()->CurrentSkinPassengerID = 1;
	PassengerSkin& skin = Stickman<PassengerSkin>();
	Loop->Step();
	// Skin 1 is authored with a helmet and a bag, hence two parts. This must stop the test on
	// failure, since the loop below indexes both, and it expects the helmet first.
	ASSERT_EQ(skin.InstantiatedSkinParts().size(), 2u);
	const Engine::Transform* const roots[] = {skin.m_HelmetRoot.Get(), skin.m_BagRoot.Get()};
	for (std::size_t i = 0; i < 2; ++i) {
		const Mirrowick::Brenk::MaterialSkinPart* const part = skin.InstantiatedSkinParts()[i].Get();
		ASSERT_NE(part, nullptr);
		EXPECT_EQ(part->transform().parent(), roots[i]);
		EXPECT_EQ(part->transform().localPosition(), Engine::Vector3::zero);
		// The part template gives each instance a fresh material, so finding the general one here
		// shows that the skin replaced it.
		EXPECT_EQ(part->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), Material("General"));
	}
	// The very asset's material, not a copy of it.
	EXPECT_EQ(Body(skin), Material("Body1"));
	EXPECT_EQ(Body(skin), TheLibrary->PassengerSkins[1]->CharacterMaterial());

	// Skin 0 has no parts: the old ones go at the end of the frame, and the body still changes.
	Equip(SkinType::Passenger, 0);
	EXPECT_TRUE(skin.InstantiatedSkinParts().empty());
	// The child counts back up the empty list: a list that was cleared while its objects stayed in
	// the scene would pass the check above.
	EXPECT_EQ(skin.m_HelmetRoot.Get()->childCount(), 0);
	EXPECT_EQ(skin.m_BagRoot.Get()->childCount(), 0);
	EXPECT_EQ(Body(skin), Material("Body0"));
}

TEST_F(Skins, TrackPassengersAreDrawnAgainAmongTheUnlockedOnEveryEquipAndStartCharactersWearTheEquippedOne) {
	// The seed makes the draws repeatable. If they are even, 16 passengers sharing three skins
	// miss one of them about once in 200 runs, which would fail the set comparisons below.
	Engine::SharedRandom::SetSeed(7);
	Game->data()->PassengerSkinsUnlocked = {true, false, true, false, false, false};
	Game->data()->CurrentSkinPassengerID = 2;
	InGamePassengerSkin& start = Stickman<InGamePassengerSkin>(true);
	std::vector<InGamePassengerSkin*> track;
	for (int i = 0; i < 16; ++i) {
		track.push_back(&Stickman<InGamePassengerSkin>());
	}
	Loop->Step();
	// Reduces the 16 passengers to the distinct materials they wear. It captures by reference, so
	// a later call sees the state at that time.
	const auto worn = [&] {
		std::set<Engine::Material*> materials;
		for (const InGamePassengerSkin* passenger : track) {
			materials.insert(Body(*passenger).get());
		}
		return materials;
	};
	EXPECT_EQ(Body(start), Material("Body2"));
	EXPECT_EQ(worn(), (std::set<Engine::Material*>{Material("Body0").get(), Material("Body2").get()}));

	// Skin 4 is unlocked before it is equipped, so track passengers can draw it too. The set
	// growing from skins 0 and 2 to 0, 2 and 4 shows that they drew again instead of keeping their
	// first material.
	Game->data()->PassengerSkinsUnlocked[4] = true;
	Equip(SkinType::Passenger, 4);
	EXPECT_EQ(Body(start), Material("Body4"));
	EXPECT_EQ(worn(),
	          (std::set<Engine::Material*>{Material("Body0").get(), Material("Body2").get(), Material("Body4").get()}));

	// Forcing the selection overrides the draw: the 16 passengers wear skin 4 although 0 and 2 are
	// still unlocked, so the set shrinks to one material.
	GameManager::ForceSelectedSkin(true);
	Loop->Step();
	EXPECT_EQ(worn(), std::set<Engine::Material*>{Material("Body4").get()});
}

TEST_F(Skins, WithNoUnlockedPassengerSkinPassengersWearTheEquippedOne) {
	Engine::Testing::LogCapture log;
	// With nothing to draw from, the passenger falls back on the equipped index 3, even though
	// that skin is itself locked.
	Game->data()->PassengerSkinsUnlocked = {false, false, false, false, false, false};
	Game->data()->CurrentSkinPassengerID = 3;
	const InGamePassengerSkin& passenger = Stickman<InGamePassengerSkin>();
	Loop->Step();
	EXPECT_EQ(Body(passenger), Material("Body3"));
}

TEST_F(Skins, ADarkPreviewPaintsMeshAndPartsDarkUntilTheNextEquip) {
	ShopWagonSkin& wagon = Wagon<ShopWagonSkin>();
	ShopPassengerSkin& passenger = Stickman<ShopPassengerSkin>();
	Loop->Step();
	// The dark previews take effect within the calls: no step separates them from the checks that
	// follow.
	wagon.InitializeWagonSkinWithDarkMaterial(TheLibrary->WagonSkins[1]);
	passenger.InitializePassengerSkinWithDarkMaterial(TheLibrary->PassengerSkins[1]);
	const Engine::MeshRenderer& wagonRenderer = *wagon.GetComponent<Engine::MeshRenderer>();
	// Wagon skins are authored with two material slots, so the dark material has to fill both.
	EXPECT_EQ(wagonRenderer.sharedMaterials(),
	          (std::vector<std::shared_ptr<Engine::Material>>{Material("Dark"), Material("Dark")}));
	EXPECT_EQ(wagon.GetComponent<Engine::MeshFilter>()->sharedMesh(), TheLibrary->WagonSkins[1]->WagonMesh());
	ASSERT_EQ(wagon.InstantiatedSkinParts().size(), 1u);
	EXPECT_EQ(wagon.InstantiatedSkinParts()[0].Get()->GetComponent<Engine::MeshRenderer>()->sharedMaterial(),
	          Material("Dark"));
	EXPECT_EQ(Body(passenger), Material("Dark"));
	for (const auto& part : passenger.InstantiatedSkinParts()) {
		EXPECT_EQ(part.Get()->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), Material("Dark"));
	}

	// Equipping wagon skin 1 for real: its decoration keeps its template's own material.
	Game->data()->PassengerSkinsUnlocked = {true, true, false, false, false, false};
	Equip(SkinType::Wagon, 1);
	Equip(SkinType::Passenger, 1);
	EXPECT_EQ(wagonRenderer.sharedMaterials(),
	          (std::vector<std::shared_ptr<Engine::Material>>{Material("Wagon1"), Material("Wagon1")}));
	ASSERT_EQ(wagon.InstantiatedSkinParts().size(), 1u);
	EXPECT_EQ(wagon.InstantiatedSkinParts()[0].Get()->GetComponent<Engine::MeshRenderer>()->sharedMaterial(),
	          Material("Decoration"));
	EXPECT_EQ(Body(passenger), Material("Body1"));
	// A passenger's parts give up their template's material for the general one, the opposite of
	// the wagon's decoration above.
	for (const auto& part : passenger.InstantiatedSkinParts()) {
		EXPECT_EQ(part.Get()->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), Material("General"));
	}
}

TEST_F(Skins, UnlockedAndEquippedSkinsComeBackInTheNextProcess) {
	// Mixed lists and equipped indexes other than 0 are used so that data reset to zeros after the
	// relaunch could not pass the checks below.
	Game->data()->WagonSkinsUnlocked = {true, false, true, false};
	Game->data()->PassengerSkinsUnlocked = {true, true, false, true, false, false};
	Game->data()->CurrentSkinWagonID = 2;
	Game->data()->CurrentSkinPassengerID = 3;
	Game->SaveData();

	Relaunch();
	// The game from before the relaunch is not used again. The models are built anew as well, so
	// the values checked below have to come from what SaveData stored.
	Game = &CreateGame();
	const InGameWagonSkin& wagon = Wagon<InGameWagonSkin>();
	const PassengerSkin& passenger = Stickman<PassengerSkin>();
	Loop->Step();
	EXPECT_EQ(Game->data()->WagonSkinsUnlocked, (std::vector<bool>{true, false, true, false}));
	EXPECT_EQ(Game->data()->PassengerSkinsUnlocked, (std::vector<bool>{true, true, false, true, false, false}));
	EXPECT_EQ(wagon.GetComponent<Engine::MeshRenderer>()->sharedMaterial(), Material("Wagon2"));
	EXPECT_EQ(Body(passenger), Material("Body3"));
}
