/*
 * Takes a rewarded ad from click to reward through the button, pressing the fake ad's own buttons
 * by name. The loop is stepped between actions so that the button and the ad can react before the
 * next press or check.
 */
#include "toolkit/widgets/AdManagerAds.h"
#include "toolkit/widgets/RewardedAdButton.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/testing/FakeAds.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo::Widgets {
namespace {
using namespace MobileToolkit::Ads;

// A rewarded-ad button left to its default ad flow, over the fake ads platform.
class AdManagerAdsTest : public ::testing::Test {
protected:
	void SetUp() override {
		MobileToolkit::Testing::StartFakeAds(m_World, MobileToolkit::Testing::FakeAdSettings());
		// Lets fake time pass so the ad can load. A failed ASSERT here also keeps the test body
		// from running.
		m_World.Sdk.StepSeconds(3.0);
		ASSERT_TRUE(AdManager::IsAdReady(AdType::RewardedVideo));
	}

	MobileToolkit::Testing::ToolkitTestWorld m_World{0.02f};
};

TEST_F(AdManagerAdsTest, ARewardedButtonReachesTheAdManagerWithoutBeingWired) {
	Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	RewardedAdButton& button = Engine::SceneObject::Create("Reward").AddComponent<RewardedAdButton>();
	button.SetPlacementName("Rewarded");
	std::vector<bool> completed;
	// Recording each call lets the last comparison catch a missing, repeated or false result.
	button.OnRewardedAdCompleted.AddListener([&completed](const bool rewarded) { completed.push_back(rewarded); });
	m_World.Sdk.Loop.Step();
	EXPECT_TRUE(button.interactable()) << "ready on the fake platform";

	button.onClick.Invoke();
	m_World.Sdk.Loop.Step();
	MobileToolkit::Testing::Press("EditorFakeAds_Rewarded", "RewardButton");
	MobileToolkit::Testing::Press("EditorFakeAds_Rewarded", "CloseButton");
	m_World.Sdk.Loop.Step();
	EXPECT_EQ(completed, std::vector<bool>{true});
	// Checks only that both give the same answer, whichever it is.
	EXPECT_EQ(AdManagerAds::Shared()->IsBannerVisible(), AdManager::IsBannerVisible());
}
} // namespace
} // namespace Tarvo::Widgets
