/*
 * Tests a rewarded ad button against a fake ad service whose answers and events the test controls.
 * The button is given the service and a placement, learns of availability through the status
 * event, and on a click asks for a video and reports its result when the close event comes.
 * Results from the buttons of one test are collected in a single list. Time passes in frames of
 * 0.05 s, which makes the delay on status changes countable.
 */
#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;

// Stands in for the ad service: Ready, ShowStarts and Playtest are the answers it gives, Shown
// records the placements asked for, and the Raise methods play the service's own events.
class FakeAds final : public IRewardedAds {
public:
	explicit FakeAds(Engine::Testing::TestLoop& loop) : m_Loop(loop) {}

	[[nodiscard]] bool IsRewardedVideoReady() const override { return Ready; }
	bool ShowRewardedVideo(const std::string& placement) override {
		Shown.push_back(placement);
		return ShowStarts;
	}
	[[nodiscard]] bool IsPlaytestBuild() const override { return Playtest; }
	[[nodiscard]] Engine::Subscription SubscribeRewardedStatus(std::function<void(bool)> handler) override {
		return Status.Subscribe(std::move(handler));
	}
	[[nodiscard]] Engine::Subscription SubscribeAfterClose(std::function<void(bool)> handler) override {
		return Close.Subscribe(std::move(handler));
	}
	// Runs the routine on the test loop, not on the button's object, so it can still be pending
	// after that button is destroyed.
	void StartLastingRoutine(Engine::Routine routine) override { m_Loop.Start(std::move(routine)); }

	void RaiseStatus(const bool available) { Status.Raise(available); }
	void RaiseClose(const bool rewarded) { Close.Raise(rewarded); }

	bool Ready = true;
	bool ShowStarts = true;
	bool Playtest = false;
	std::vector<std::string> Shown;
	Engine::Event<FakeAds, bool> Status;
	Engine::Event<FakeAds, bool> Close;

private:
	Engine::Testing::TestLoop& m_Loop;
};

class RewardedButtonTest : public ::testing::Test {
protected:
	// Service and placement are set before the caller steps the loop, so the button has both by
	// its first frame.
	RewardedAdButton& Make(const std::string& placement = "Chest") {
		SceneObject& object = SceneObject::Create("Ad button");
		RewardedAdButton& button = object.AddComponent<RewardedAdButton>();
		button.SetPlacementName(placement);
		button.SetRewardedAds(m_Ads);
		button.OnRewardedAdCompleted.AddListener([this](const bool success) { m_Completed.push_back(success); });
		return button;
	}

	Engine::Testing::TestLoop m_Loop{0.05f};
	// Built from m_Loop, so it has to be declared after it.
	std::shared_ptr<FakeAds> m_Ads = std::make_shared<FakeAds>(m_Loop);
	std::vector<bool> m_Completed;
};

TEST_F(RewardedButtonTest, StatusChangesApplyATenthOfASecondLaterAndNotToADestroyedButton) {
	m_Ads->Ready = false;
	RewardedAdButton& button = Make();
	RewardedAdButton& doomed = Make();
	m_Loop.Step();
	EXPECT_FALSE(button.interactable());
	m_Ads->RaiseStatus(true);
	// Destroyed while its delayed change is still pending. The following frames carry the loop
	// past the moment when that change falls due.
	Engine::Object::Destroy(&doomed.sceneObject());
	m_Loop.Step();
	EXPECT_FALSE(button.interactable()) << "not yet";
	// Three frames have now passed since the event, 0.15 s. Ready is still false, so the button
	// must have taken the value from the event.
	m_Loop.Step(2);
	EXPECT_TRUE(button.interactable()) << "the video loaded 0.1 s ago";
	m_Ads->RaiseStatus(false);
	m_Loop.Step(3);
	EXPECT_FALSE(button.interactable()) << "shown";
}

TEST_F(RewardedButtonTest, AClickShowsTheAdAndReportsItsCloseOnce) {
	RewardedAdButton& button = Make();
	m_Loop.Step();
	button._OnButtonClicked();
	// A second click before the close asks for the video again but must not add a second report.
	button._OnButtonClicked();
	EXPECT_EQ(m_Ads->Shown, (std::vector<std::string>{"Chest", "Chest"}));
	m_Ads->RaiseClose(true);
	m_Ads->RaiseClose(false);
	EXPECT_EQ(m_Completed, std::vector<bool>{true}) << "one subscription, dropped at the close";
}

TEST_F(RewardedButtonTest, AClickWhoseShowFailsRaisesNothingAtALaterClose) {
	RewardedAdButton& button = Make();
	m_Loop.Step();
	// The refused show must leave no subscription behind, or the close raised below would add a
	// result.
	m_Ads->ShowStarts = false;
	button._OnButtonClicked();
	m_Ads->RaiseClose(true);
	EXPECT_TRUE(m_Completed.empty());
}

TEST_F(RewardedButtonTest, APlaytestClickSucceedsAtOnceOnlyWhenIncluded) {
	m_Ads->Playtest = true;
	m_Ads->ShowStarts = false;
	RewardedAdButton& included = Make();
	included.m_IncludedInPlaytests = true;
	RewardedAdButton& excluded = Make();
	m_Loop.Step();
	included._OnButtonClicked();
	// The result is there without a close event and although the show was refused.
	EXPECT_EQ(m_Completed, std::vector<bool>{true});
	excluded._OnButtonClicked();
	EXPECT_EQ(m_Completed, std::vector<bool>{true});
	EXPECT_EQ(m_Ads->Shown.size(), 2u) << "the dialog is asked for both";
}

TEST_F(RewardedButtonTest, WithoutAPlacementAClickLogsAndShowsNothing) {
	RewardedAdButton& button = Make("");
	m_Loop.Step();
	// Capturing starts after the first frame, so messages logged during start-up are not counted.
	Engine::Testing::LogCapture log;
	button._OnButtonClicked();
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[RewardedAdButton] No placement set!"), 1);
	EXPECT_TRUE(m_Ads->Shown.empty());
}
} // namespace
} // namespace Tarvo::Widgets
