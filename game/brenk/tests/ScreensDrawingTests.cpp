/*
 * Draws the authored screens offscreen and checks a few pixels whose colour tells whether the
 * right thing is shown. One test walks through the chest room, the shop, the settings panel and
 * the tutorial hand in turn, hiding each of the first three before the next is drawn because they
 * share one window. Some frames are kept under a name without any pixel check. Where no graphics
 * context can be made, the test is skipped.
 */
#include "AuthoredScreensWorld.h"

#include "game/brenk/SkinShopAndChestTypes.h"
#include "game/brenk/UI_TutoHand.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"

#include <algorithm>
#include <memory>
#include <string>

using BrenkTests::AuthoredScreens;
using Engine::Testing::PixelAt;

namespace {
constexpr int WIDTH = 405;
constexpr int HEIGHT = 720;

// The authored screens drawn offscreen in the phone-shaped window over a plain sky, skins in colours of their own.
class ScreensDrawing : public AuthoredScreens {
protected:
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		// The skip leaves SetUp here and the test body does not run, but TearDown still does, with
		// a null display.
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		// The device must have the window's size, or touch positions and layouts would not match
		// the pixels read back.
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Engine::Camera& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		camera.SetBackgroundColor({0.33f, 0.62f, 0.86f, 1.0f});
		const Engine::Color colours[] = {{0.95f, 0.35f, 0.25f, 1.0f},
		                                 {0.30f, 0.80f, 0.40f, 1.0f},
		                                 {0.95f, 0.80f, 0.20f, 1.0f},
		                                 {0.35f, 0.45f, 0.95f, 1.0f}};
		for (int i = 0; i < 4; ++i) {
			Material("Body" + std::to_string(i))->SetColor(colours[i]);
			// Wagons take the colours in reverse, so Body0 is red and Wagon0 blue, and a picture
			// of the wrong kind stands out.
			Material("Wagon" + std::to_string(i))->SetColor(colours[3 - i]);
		}
		Material("Dark")->SetColor({0.08f, 0.08f, 0.10f, 1.0f});
	}
	void TearDown() override {
		// The renderer lets go of the display before it is destroyed.
		Engine::SceneRenderer::Detach();
		m_Display.reset();
	}

	Engine::RgbaImage Draw(const char* name) { return Engine::Testing::RenderAndKeep(*m_Display, *Loop, name); }

	std::unique_ptr<Engine::Display> m_Display;
};

// Screen pixels of a point given from the window's centre, as the authored layouts place things.
Engine::Testing::Rgba At(const Engine::RgbaImage& frame, const int x, const int y) {
	// Integer division puts the centre at (202, 360), so At(frame, 94, 182) reads pixel (296,
	// 542).
	return PixelAt(frame, WIDTH / 2 + x, HEIGHT / 2 + y);
}
} // namespace

TEST_F(ScreensDrawing, TheChestRoomTheShopTabsWithADarkPreviewTheSettingsPanelAndTheHand) {
	// Wagons 1 to 3 stay locked, which leaves the chests a skin to give and a locked wagon for the
	// dark preview later.
	Game->data()->WagonSkinsUnlocked = {true, false, false, false};
	Engine::SceneObject& room = Place(Mirrowick::Brenk::CHEST_ROOM_TEMPLATE);
	Screens->m_CNV_ChestRoom = Engine::Handle<Engine::SceneObject>(&room);
	// Three keys for the three chests clicked below; the fourth stays shut for comparison.
	Game->data()->KeyCount = 3;
	Screens->m_ChestRoomOpen = true;
	Game->InChestRoom();
	Loop->Step();
	for (int chest = 1; chest <= 3; ++chest) {
		Click(room, "Chests/Chest" + std::to_string(chest));
	}
	const Engine::RgbaImage chests = Draw("chest_room");
	// Chest 3 shows the won skin's picture (plain white here); chest 4 is still shut, in brown. The room is drawn at
	// 0.8 from its top edge, clear of the banner.
	const Engine::Testing::Rgba won = At(chests, 94, 182);
	// The lowest channel is tested, so a bright but coloured pixel would fail.
	EXPECT_GT(std::min({won[0], won[1], won[2]}), 200);
	const Engine::Testing::Rgba shut = At(chests, -94, 88 - 24);
	EXPECT_GT(shut[0], shut[2] + 40);
	room.SetActive(false);

	Engine::SceneObject& stage = Place(Mirrowick::Brenk::SKIN_PREVIEW_TEMPLATE);
	static_cast<void>(stage);
	Engine::SceneObject& shop = Place(Mirrowick::Brenk::SHOP_TEMPLATE);
	Screens->m_CNV_Shop = Engine::Handle<Engine::SceneObject>(&shop);
	Game->data()->coins = 150;
	Game->InShop();
	Loop->Step(40);
	Click(shop, "Grid/Cell3");
	Loop->Step(40);
	const Engine::RgbaImage passengers = Draw("shop_passengers_dark_preview");
	// The preview camera's sky, drawn inside the canvas, around the dark passenger.
	const Engine::Testing::Rgba sky = At(passengers, -101, 271);
	EXPECT_GT(sky[2], 200);
	EXPECT_GT(sky[2], sky[0]);
	// The two sums give the point (-12, 180). High red with low green tells the lit dot from a
	// white background.
	const Engine::Testing::Rgba dot = At(passengers, -68 + 56, 161 + 19);
	EXPECT_GT(dot[0], 200) << "the dot is lit";
	EXPECT_LT(dot[1], 80);

	Click(shop, "Tabs/Wagons/Button");
	Loop->Step(60);
	Click(shop, "Grid/Cell3");
	Loop->Step(5);
	static_cast<void>(Draw("shop_wagons_dark_preview"));
	shop.SetActive(false);

	Engine::SceneObject& settings = Place(Mirrowick::Brenk::SETTINGS_TEMPLATE);
	settings.SetActive(true);
	Loop->Step();
	// One click turns vibration off, and the sound switch has to stay on.
	Click(settings, "Panel/Vibration");
	static_cast<void>(Draw("settings_vibration_off"));
	EXPECT_TRUE(Shown(settings, "Panel/Sound/On"));
	EXPECT_TRUE(Shown(settings, "Panel/Vibration/Off"));
	settings.SetActive(false);

	Engine::SceneObject& hand = Place(Mirrowick::Brenk::TUTORIAL_HAND_TEMPLATE);
	Loop->Step();
	Mirrowick::Brenk::UI_TutoHand& tuto = *hand.transform().Find("Hand")->GetComponent<Mirrowick::Brenk::UI_TutoHand>();
	tuto.Appear({120.0f, 500.0f});
	// The second argument is the offset from where the hand appeared: 260 - 120 = 140 and 400 -
	// 500 = -100.
	tuto.Move({260.0f, 400.0f}, {140.0f, -100.0f});
	Loop->Step(30);
	const Engine::RgbaImage handFrame = Draw("tutorial_hand");
	// Moved along x only, at the authored height.
	const Engine::Testing::Rgba skin = PixelAt(handFrame, 260, 220);
	EXPECT_GT(skin[0], 200);
	EXPECT_GT(skin[0], skin[2]);
}
