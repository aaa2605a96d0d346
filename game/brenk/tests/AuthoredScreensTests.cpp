/*
 * Plays one full visit to the chest room and one to the shop on the project's real screen
 * templates, driven by button clicks and loop steps. Each test places its template hidden, hands
 * it to the screen holder, sets the saved data and then asks the game to open it. What is expected
 * is read from the object tree by path, so renaming an object in a template breaks these tests.
 */
#include "AuthoredScreensWorld.h"

#include "game/brenk/ChestButton.h"
#include "game/brenk/ChestRoomController.h"
#include "game/brenk/ShopUI.h"
#include "game/brenk/SkinShopAndChestTypes.h"

#include "game_template/core/StateManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

using BrenkTests::AuthoredScreens;
using Mirrowick::Brenk::ChestButton;
using Mirrowick::Brenk::ChestRoomController;
using Mirrowick::Brenk::ShopUI;

TEST_F(AuthoredScreens, TheAuthoredChestRoomOpensWithItsStatePaysByChestButtonsAndClosesByItsOwnButton) {
	// Created before the templates are placed, so that warnings logged while they are built count
	// in the last check.
	Engine::Testing::LogCapture log;
	// One wagon skin is owned and three are locked, so the best reward is a skin and not coins.
	Game->data()->WagonSkinsUnlocked = {true, false, false, false};
	Engine::SceneObject& room = Place(Mirrowick::Brenk::CHEST_ROOM_TEMPLATE);
	// Built hidden: nothing of the visit ran, so the record's offered index is untouched.
	EXPECT_FALSE(room.activeSelf());
	Game->data()->m_ChestRoomWagonSkinIndex = 0;
	Screens->m_CNV_ChestRoom = Engine::Handle<Engine::SceneObject>(&room);
	// Three keys pay for exactly the three chests clicked below.
	Game->data()->KeyCount = 3;
	Screens->m_ChestRoomOpen = true;
	Game->InChestRoom();
	Loop->Step();
	ASSERT_TRUE(room.activeSelf());
	EXPECT_EQ(room.transform().Find("Buttons/Refill/Label")->GetComponent<Engine::Text>()->text(), "GET X3");
	EXPECT_TRUE(Shown(room, "BestReward/Skin"));
	EXPECT_FALSE(Shown(room, "BestReward/CoinsAmount"));
	for (int chest = 1; chest <= 3; ++chest) {
		// Keys go in their row's order.
		EXPECT_TRUE(Shown(room, "Keys/Key" + std::to_string(chest)));
		Click(room, "Chests/Chest" + std::to_string(chest));
		EXPECT_FALSE(Shown(room, "Keys/Key" + std::to_string(chest)));
	}
	// With the last key spent, the key row gives way to the refill button.
	EXPECT_FALSE(Shown(room, "Keys"));
	EXPECT_TRUE(Shown(room, "Buttons/Refill"));
	for (int chest = 1; chest <= 3; ++chest) {
		const std::string at = "Chests/Chest" + std::to_string(chest) + "/Open/";
		EXPECT_TRUE(Shown(room, at + (chest == 3 ? "Skin" : "Coins"))) << chest;
	}
	// Skin 1 was locked at the start; the chest that held a skin has made it the current one.
	EXPECT_EQ(Game->data()->CurrentSkinWagonID, 1);
	Click(room, "Buttons/Close");
	// The state and the room are read after three frames, so closing need not finish within the
	// click.
	Loop->Step(3);
	EXPECT_EQ(States->GetState(), Quennel::GameTemplate::State::MENU);
	EXPECT_FALSE(room.activeSelf());
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[AuthoredLinks]"), 0);
}

TEST_F(AuthoredScreens, TheAuthoredShopShowsBothTabsKeepsTheUnlockInThePassengerTabAndUnlocksThroughItsButton) {
	Engine::Testing::LogCapture log;
	// The stage is a template of its own. Its camera feeds the shop's preview image, and its
	// passenger body shows the selected skin.
	Engine::SceneObject& stage = Place(Mirrowick::Brenk::SKIN_PREVIEW_TEMPLATE);
	Engine::SceneObject& shop = Place(Mirrowick::Brenk::SHOP_TEMPLATE);
	EXPECT_FALSE(shop.activeSelf());
	Screens->m_CNV_Shop = Engine::Handle<Engine::SceneObject>(&shop);
	// Enough for one unlock at 100, with 50 left over for the check at the end.
	Game->data()->coins = 150;
	Game->InShop();
	Loop->Step();
	ASSERT_TRUE(shop.activeSelf());
	const ShopUI* const ui = shop.GetComponent<ShopUI>();
	for (int cell = 1; cell <= 6; ++cell) {
		EXPECT_TRUE(Shown(shop, "Grid/Cell" + std::to_string(cell))) << cell;
	}
	EXPECT_TRUE(Shown(shop, "Grid/Cell1/Selected"));
	EXPECT_TRUE(Shown(shop, "Grid/Cell2/Locked"));
	EXPECT_EQ(shop.transform().Find("Tabs/Passengers/Group/Unlock/Price")->GetComponent<Engine::Text>()->text(),
	          std::string(Mirrowick::Brenk::Library::SHOP_COINS_PREFIX) + "100");
	EXPECT_EQ(shop.transform().Find("Rewarded/Label")->GetComponent<Engine::Text>()->text(),
	          std::string(Mirrowick::Brenk::Library::SHOP_COINS_PREFIX) + "+100");
	EXPECT_TRUE(Shown(shop, "Tabs/Passengers/Button/Dot/Image"));
	// The preview image shows what the stage's camera draws.
	const std::shared_ptr<Engine::Sprite> preview =
	    Engine::Sprite::Load(shop.transform().Find("Preview")->GetComponent<Engine::Image>()->sprite());
	ASSERT_NE(preview, nullptr);
	EXPECT_EQ(preview->texture(),
	          stage.transform().Find("PreviewCamera")->GetComponent<Engine::Camera>()->targetTexture());
	const Engine::Renderer* const body = stage.transform().Find("Passenger/Body")->GetComponent<Engine::Renderer>();
	EXPECT_EQ(body->sharedMaterial(), Material("Body0"));
	// A locked cell can still be selected: the selection mark moves to it and the preview body
	// turns dark.
	Click(shop, "Grid/Cell2");
	EXPECT_EQ(body->sharedMaterial(), Material("Dark"));
	EXPECT_TRUE(Shown(shop, "Grid/Cell2/Selected"));
	EXPECT_FALSE(Shown(shop, "Grid/Cell1/Selected"));

	Click(shop, "Tabs/Wagons/Button");
	EXPECT_EQ(ui->CurrentTab(), shop.transform().Find("Tabs/Wagons")->GetComponent<Mirrowick::Brenk::Tab>());
	EXPECT_FALSE(Shown(shop, "Tabs/Passengers/Group/Unlock"));
	// The two tabs share the grid. Passengers fill six cells and wagons fewer, so the last two
	// have to hide.
	EXPECT_TRUE(Shown(shop, "Grid/Cell4"));
	EXPECT_FALSE(Shown(shop, "Grid/Cell5"));
	EXPECT_FALSE(Shown(shop, "Grid/Cell6"));

	Click(shop, "Tabs/Passengers/Button");
	Click(shop, "Tabs/Passengers/Group/Unlock");
	// The shop is locked while the unlock runs; the 200 frames give it time to finish and release
	// the input.
	EXPECT_TRUE(ui->IsLocked());
	Loop->Step(200);
	EXPECT_FALSE(ui->IsLocked());
	EXPECT_EQ(Game->data()->coins, 50);
	// Counted rather than looked up by index, so the test does not depend on which skin was
	// unlocked.
	EXPECT_EQ(std::ranges::count(Game->data()->PassengerSkinsUnlocked, true), 2);
	EXPECT_TRUE(Group->interactable());
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[AuthoredLinks]"), 0);
}
