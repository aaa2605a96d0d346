/*
 * Plays the wheel sample with scripted input and fake ads, checking that a free spin pays coins
 * and that a rewarded spin needs a completed video. The fixture registers the record type, starts
 * the ads and builds the scene, in that order. Tests then choose a spin through its button, and
 * read the wheel, tickets and record after simulated time has passed.
 */
#include "devtools/wheel_demo/FortuneWheelSampleData.h"
#include "devtools/wheel_demo/FortuneWheelSampleScene.h"

#include "meta_packages/fortune_wheel/FortuneWheel.h"
#include "meta_packages/fortune_wheel/FortuneWheelContainer.h"
#include "meta_packages/fortune_wheel/TicketManager.h"
#include "meta_packages/template_core/Save.h"

#include "mobile_services/testing/FakeAds.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "toolkit/controls/ControlManager.h"
#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarvo::FortuneWheel;
using Tarvo::FortuneWheel::Demo::FortuneWheelSampleScene;
using Tarvo::MobileToolkit::Testing::ToolkitTestWorld;

namespace {
struct WheelSample : ::testing::Test {
	WheelSample() {
		Tarvo::FortuneWheel::Demo::FortuneWheelSampleDataManager::RegisterRecordType();
		Tarvo::MobileToolkit::Testing::StartFakeAds(World, Tarvo::MobileToolkit::Testing::FakeAdSettings());
		// Three simulated seconds let the fake ads start up before the scene creates its rewarded
		// button.
		World.Sdk.StepSeconds(3.0);
		Parts = FortuneWheelSampleScene::Build();
		World.Sdk.Loop.Step(5);
	}

	// A fast swipe across the wheel's right side, then the spin to its payout.
	void Spin() {
		Tarvo::Controls::ControlManager& hub = Tarvo::Controls::ControlManager::Instance();
		const Engine::Vector3 centre = Parts.Wheel->transform().position();
		// The input goes straight to the control hub. Pressing 100 right of the centre and moving
		// 60 up in 0.02 s is a speed of 3000 per second, turning about 31 degrees anticlockwise.
		hub.NotifyInputPressed(0, {centre.x + 100.0f, centre.y}, 0.0f);
		hub.NotifyInputMoved(0, {centre.x + 100.0f, centre.y + 60.0f}, {0.0f, 60.0f}, 0.02f);
		hub.NotifyInputReleased(0, {centre.x + 100.0f, centre.y + 60.0f}, 0.04f);
		// At 0.02 s a frame this is 800 frames, long enough for the wheel to stop and pay.
		World.Sdk.StepSeconds(16.0);
	}
	[[nodiscard]] int StoredCoins() const { return Tarvo::Templates::Core::BaseDataManager::Instance()->Coins(); }

	ToolkitTestWorld World{0.02f};
	FortuneWheelSampleScene::Parts Parts;
};
} // namespace

TEST_F(WheelSample, TheWheelShowsOnTheMenuAndASpinPaysIntoTheRecord) {
	EXPECT_TRUE(Parts.Wheel->sceneObject().GetComponentInParent<Engine::Canvas>()->enabled());
	EXPECT_TRUE(Parts.FreeSpin->sceneObject().activeSelf());
	const int before = StoredCoins();
	// The click only activates the wheel; it takes the swipe in Spin to turn it.
	Parts.FreeSpin->onClick.Invoke();
	ASSERT_TRUE(Parts.Wheel->IsActivated());
	Spin();
	EXPECT_FALSE(Parts.Wheel->IsActivated()) << "paid and back to choosing";
	EXPECT_GT(StoredCoins(), before);
	EXPECT_EQ(Parts.Tickets->FreeSpins(), 3);
}

TEST_F(WheelSample, TheRewardedSpinTurnsTheWheelOnlyAfterACompletedVideo) {
	Parts.Tickets->SetFreeSpinsCount(0);
	// Called after the count is set to zero, so that the button on show matches the new count.
	Parts.Container->EnableCorrectSpinButton();
	ASSERT_TRUE(Parts.RewardedSpin->sceneObject().activeSelf());
	World.Sdk.StepSeconds(0.5);

	Parts.RewardedSpin->onClick.Invoke();
	World.Sdk.Loop.Step(3);
	Tarvo::MobileToolkit::Testing::Press("EditorFakeAds_Rewarded", "CloseButton");
	World.Sdk.Loop.Step(3);
	EXPECT_FALSE(Parts.Wheel->IsActivated()) << "closed without the reward";

	// Allows time for another video to be ready after the first was closed.
	World.Sdk.StepSeconds(3.0);
	Parts.RewardedSpin->onClick.Invoke();
	World.Sdk.Loop.Step(3);
	Tarvo::MobileToolkit::Testing::Press("EditorFakeAds_Rewarded", "RewardButton");
	World.Sdk.Loop.Step(3);
	EXPECT_TRUE(Parts.Wheel->IsActivated());
	EXPECT_EQ(Parts.Tickets->RewardedSpins(), 3);
}
