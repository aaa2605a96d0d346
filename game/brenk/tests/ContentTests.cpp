/*
 * Checks the game's content files against the types and templates the game registers, on a fixture
 * that loads them anew for each test. Several tests hand one check of the content audit to
 * ExpectNoFaults, which fails with the fault lines that check left behind, while the price table
 * is read straight from the Library JSON. Two tests go further: they instantiate the passenger
 * template and step the loop to see the authored tree behave at run time.
 */
#include "ContentWorld.h"

#include "game/brenk/CharacterManager.h"
#include "game/brenk/Library.h"
#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "toolkit/widgets/FloatingText.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {
using BrenkTests::ContentCheck;
using BrenkTests::Names;
using Engine::Json;

TEST_F(ContentCheck, EverySkinResolvesToItsPictureMaterialMeshAndPartsAndEachKindHasSix) {
	BrenkTests::ExpectNoFaults(&BrenkTests::ContentAudit::Skins);
	std::set<std::string> pictures;
	const std::vector<std::string> wagons = Names(Library, "WagonSkins");
	for (const std::string& name : wagons) {
		if (const auto* const skin = Engine::Resources::Load<Mirrowick::Brenk::WagonSkinDataAsset>(name)) {
			pictures.insert(skin->ShopSprite());
		}
	}
	// A skin that does not load adds no picture and two skins sharing one collapse in the set, so
	// either leaves the set smaller than the list.
	EXPECT_EQ(pictures.size(), wagons.size()) << "every wagon skin has its own picture";
}

TEST_F(ContentCheck, ThePriceTableHasOneRisingPriceForEachCountOfUnlockedPassengerSkins) {
	const std::vector<std::string> skins = Names(Library, "PassengerSkins");
	std::vector<int32_t> prices;
	for (const Json& price : Library.Find("ShopPassengerSkinPrices")->Elements()) {
		// The fallback of -1 cannot slip through as a price: at index 0 it is not 0, and a list
		// that starts at 0 and rises strictly never reaches it.
		prices.push_back(price.AsInt(-1));
	}
	// Stops the test on a mismatch, because the indexes below stand for unlocked counts only with
	// one price per skin.
	ASSERT_EQ(prices.size(), skins.size())
	    << "Library.json: ShopPassengerSkinPrices: entry k is the price with k unlocked";
	EXPECT_EQ(prices[0], 0) << "Library.json: ShopPassengerSkinPrices[0]: the starting skin is free";
	// Starts at 1 since each price is compared with the one before. Equal neighbours fail too: 0,
	// 100, 100 breaks at k = 2.
	for (std::size_t k = 1; k < prices.size(); ++k) {
		EXPECT_GT(prices[k], prices[k - 1]) << "Library.json: ShopPassengerSkinPrices[" << k << "]";
	}
	const int32_t rewarded = Library.GetInt("ShopCoinsRewarded");
	EXPECT_GT(rewarded, 0) << "Library.json: ShopCoinsRewarded";
	EXPECT_LE(prices[1], rewarded) << "Library.json: ShopPassengerSkinPrices[1]: one rewarded ad pays the first unlock";
}

TEST_F(ContentCheck, TheLibrarysTemplatesAndRunOutListsResolve) {
	BrenkTests::ExpectNoFaults(&BrenkTests::ContentAudit::Catalogues);
}

TEST_F(ContentCheck, EveryRunOutPlatformHasPadPairsALockAndItsPlatform) {
	BrenkTests::ExpectNoFaults(&BrenkTests::ContentAudit::RunOut);
}

TEST_F(ContentCheck, EveryTemplateMaterialMeshAndPathOfTheAuthoredTreesResolves) {
	BrenkTests::ExpectNoFaults(&BrenkTests::ContentAudit::Trees);
}

// The coins of a run-out pad rise over the passenger that reached it, as a world-space label a metre or so tall.
TEST_F(ContentCheck, APassengerFloatsTheCoinsItEarnsAboveItsHead) {
	Engine::SceneObject* const passenger =
	    Engine::Object::Instantiate(Mirrowick::Brenk::CharacterManager::STICKMAN_TEMPLATE);
	ASSERT_NE(passenger, nullptr);
	m_Loop.Step();
	passenger->GetComponent<Mirrowick::Brenk::StickmanBehaviour>()->SpawnCurrencyUI(20);
	m_Loop.Step(10);
	const float head = passenger->transform().position().y + 1.0f;
	std::vector<std::string> floating;
	for (const auto* text : passenger->GetComponentsInChildren<Tarvo::Widgets::FloatingText>()) {
		// Labels that are not floating are passed over, as are those no more than one unit above
		// the passenger's root.
		if (text->IsFloating() && text->transform().position().y > head) {
			floating.push_back(text->GetComponent<Engine::Text>()->text());
			EXPECT_EQ(text->GetComponent<Engine::Canvas>()->renderMode(), Engine::RenderMode::WorldSpace);
			EXPECT_NEAR(text->transform().lossyScale().y, 0.01f, 1e-4f) << "a hundredth of a metre a pixel";
		}
	}
	// Comparing the whole list also fails when no label floats or when more than one does.
	EXPECT_EQ(floating, std::vector<std::string>{Mirrowick::Brenk::StickmanBehaviour::CurrencyText(20)});
}

// With the Library's idle movement on, a passenger seated from the start sways from its creation on, the others not
// until the game plays it.
TEST_F(ContentCheck, OnlyAStartPassengerSwaysFromItsCreation) {
	Engine::SceneObject::Create("Library").AddComponent<Mirrowick::Brenk::Library>().ForceIdleMovement = true;
	for (const bool start : {true, false}) {
		SCOPED_TRACE(start ? "start passenger" : "other passenger");
		Engine::SceneObject& seat = Engine::SceneObject::Create("Seat");
		// The inactive seat holds back the passenger's start-up until m_StartCharacter is set;
		// activating it then lets the passenger start with the chosen value.
		seat.SetActive(false);
		Engine::SceneObject* const passenger =
		    Engine::Object::Instantiate(Mirrowick::Brenk::CharacterManager::STICKMAN_TEMPLATE, &seat.transform());
		ASSERT_NE(passenger, nullptr);
		passenger->GetComponent<Mirrowick::Brenk::StickmanBehaviour>()->m_StartCharacter = start;
		seat.SetActive(true);
		const Engine::Transform& body = *passenger->transform().Find("Hips/Chest");
		const Engine::Quaternion before = body.localRotation();
		m_Loop.Step(15);
		// Checks both directions at once: the chest must have turned for the start passenger and
		// must be exactly where it was for the other.
		EXPECT_EQ(body.localRotation() != before, start);
	}
}

TEST_F(ContentCheck, EveryAuthoredComponentTypeIsRegistered) {
	// The text keeps only the fault lines that contain it, so this test stays quiet about the
	// other faults the same check finds.
	BrenkTests::ExpectNoFaults(&BrenkTests::ContentAudit::Trees, "unknown component type");
}
} // namespace
