/*
 * Drives the built sample through the input hub instead of real touches and checks where the spray
 * is, whether it shows and what colour it has. The fixture builds a new scene for each test, but
 * the hub is a single instance that all of them share, so leaving it cleanly matters.
 */
#include "devtools/graffiti_demo/GraffitiDemo.h"
#include "devtools/graffiti_demo/GraffitiDemoScene.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace Tarvo::Graffiti::Demo;
using Tarvo::Controls::ControlManager;

namespace {
struct GraffitiSample : ::testing::Test {
	GraffitiSample() {
		// The size must be set before Build, which reads the screen to size the texture and the
		// quad. It also fixes the pixel positions used in the tests.
		Engine::Screen::Device().SetSize(405, 720);
		Parts = GraffitiDemoScene::Build();
		Loop.Step();
	}

	// Paints are the panel's children in the order of the PAINTS table, so index 2 is the green
	// one.
	[[nodiscard]] Engine::SceneObject& Paint(const int index) const {
		return Parts.Demo->m_ColorPanel.Get()->GetChild(index)->sceneObject();
	}
	[[nodiscard]] Engine::Color SprayColour() const {
		return Parts.Spray->GetComponent<Engine::SpriteRenderer>()->color();
	}
	[[nodiscard]] Engine::Vector3 SprayAt() const { return Parts.Spray->transform().position(); }

	Engine::Testing::TestLoop Loop;
	GraffitiDemoScene::Parts Parts;
};
} // namespace

TEST_F(GraffitiSample, PressingAColourButtonColoursTheSprayAndShowsItThereUntilTheFingerLifts) {
	ControlManager& hub = ControlManager::Instance();
	EXPECT_FALSE(Parts.Spray->activeSelf());
	Engine::SceneObject& green = Paint(2);
	const Engine::Color offered = green.GetComponent<Engine::Image>()->color();
	green.GetComponent<Engine::Image>()->SetColor(Engine::Color::white); // too late: the colour was read at start
	// The press is near the middle paint: the panel lies 310 below the centre of a screen 720
	// high, so at y = 50. The click is invoked by hand, since the hub only reports the touch.
	hub.NotifyInputPressed(0, {200.0f, 50.0f}, 0.0f);
	green.GetComponent<Engine::Button>()->onClick.Invoke();
	EXPECT_EQ(SprayColour(), offered);
	EXPECT_TRUE(Parts.Spray->activeSelf()) << "a press over UI counts too";
	EXPECT_NEAR(SprayAt().x, 200.0f, 0.5f);
	EXPECT_NEAR(SprayAt().y, 50.0f, 0.5f);
	EXPECT_EQ(SprayAt().z, 0.0f) << "the spray keeps its depth";
	hub.NotifyInputReleased(0, {200.0f, 50.0f}, 0.1f);
	EXPECT_FALSE(Parts.Spray->activeSelf());
}

TEST_F(GraffitiSample, TwoFingersMoveOneSprayAndTheFirstReleaseHidesIt) {
	ControlManager& hub = ControlManager::Instance();
	hub.NotifyInputPressed(0, {100.0f, 400.0f}, 0.0f);
	hub.NotifyInputPressed(1, {300.0f, 500.0f}, 0.0f);
	EXPECT_NEAR(SprayAt().x, 300.0f, 0.5f);
	// Finger 1 pressed last and holds the spray at x = 300, yet a move of finger 0 pulls it to
	// 120: the latest event wins.
	hub.NotifyInputMoved(0, {120.0f, 420.0f}, {20.0f, 20.0f}, 0.1f);
	EXPECT_NEAR(SprayAt().x, 120.0f, 0.5f) << "any finger moves it";
	hub.NotifyInputReleased(1, {300.0f, 500.0f}, 0.2f);
	EXPECT_FALSE(Parts.Spray->activeSelf()) << "finger 0 is still down";
}

TEST_F(GraffitiSample, TheSampleLeavesTheHubWhenDestroyed) {
	// Exactly one entry also shows that samples from earlier tests in the same run have left the
	// hub.
	EXPECT_EQ(ControlManager::Instance().Controllables().size(), 1u);
	Engine::Object::Destroy(&Parts.Demo->sceneObject());
	// Destruction takes effect during the step, so the hub is checked only afterwards.
	Loop.Step();
	EXPECT_TRUE(ControlManager::Instance().Controllables().empty());
	// With the controls gone, a press reaches nobody and the spray, which outlives the demo
	// object, stays hidden.
	ControlManager::Instance().NotifyInputPressed(0, {10.0f, 10.0f}, 0.0f);
	EXPECT_FALSE(Parts.Spray->activeSelf());
}
