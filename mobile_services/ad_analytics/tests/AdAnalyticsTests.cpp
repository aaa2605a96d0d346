/*
 * Reports ads through the ad manager's static functions and compares what a recording analytics
 * platform received. The fixture registers the handlers but leaves the facade uninitialised, so
 * each test installs its platform first and then starts the session.
 */
#include "mobile_services/ad_analytics/AdAnalytics.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/testing/RecordingAnalytics.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tarvo::Analytics::AdAnalytics;
using Tarvo::Analytics::TvAnalytics;
using Tarvo::MobileToolkit::Ads::AdManager;
using Tarvo::MobileToolkit::Ads::AdType;
using Tarvo::MobileToolkit::Testing::RecordingAnalytics;

namespace {
// Notes, when the session start reaches it, how many handlers each ad event has.
class SessionObserver : public RecordingAnalytics {
public:
	using RecordingAnalytics::LogEvent;
	// Writes to the same list the tests read through RecordingAnalytics, putting the handler
	// counts at the moment of the call into the text.
	void LogEvent(const std::string_view eventName) override {
		Received().push_back(std::string(eventName) + " with " +
		                     std::to_string(AdManager::OnAdSeen().SubscriberCount()) + " seen, " +
		                     std::to_string(AdManager::OnAdClicked().SubscriberCount()) + " clicked, " +
		                     std::to_string(AdManager::OnAdClosed().SubscriberCount()) + " closed handlers");
	}
};

struct AdEvents : testing::Test {
	Tarvo::MobileToolkit::Testing::ToolkitTestWorld World;
	// World is a member, so it is fully built before this body registers the handlers.
	AdEvents() { AdAnalytics::Register(); }
	// The units' reports of one interstitial: seen (the counter raised first), then closed.
	static void Interstitial() {
		AdManager::AdSeen(AdType::Interstitial, "default", std::string("Net"));
		AdManager::AdClosed(AdType::Interstitial);
	}
};
} // namespace

TEST_F(AdEvents, TheHandlersAreSubscribedBeforeTheSessionStarts) {
	TvAnalytics::AddAnalyticsPlatform<SessionObserver>();
	TvAnalytics::Initialize();
	// A count of 1 proves both order and number: handlers subscribed after the session start would
	// show 0, and a double subscription 2.
	EXPECT_EQ(RecordingAnalytics::Received(),
	          (std::vector<std::string>{"session_start with 1 seen, 1 clicked, 1 closed handlers"}));
}

TEST_F(AdEvents, TheFirstThreeInterstitialsOfAPlayersLifeAreOnTheCriticalPath) {
	RecordingAnalytics::InstallAndInitialize();
	// One round more than the limit of three, so the last shows where the critical path ends.
	for (int i = 0; i < 4; ++i) {
		Interstitial();
	}
	// Three rounds give three events each and the fourth gives one, ten in all; each close repeats
	// the index of its show because the counter rises only on seen.
	EXPECT_EQ(RecordingAnalytics::Received(),
	          (std::vector<std::string>{
	              R"(ad_interstitial_show {placement: "default", count: 1, network: "Net"})",
	              "ad_critical_inter_show {index: 1}",
	              "ad_critical_inter_closed {index: 1}",
	              R"(ad_interstitial_show {placement: "default", count: 2, network: "Net"})",
	              "ad_critical_inter_show {index: 2}",
	              "ad_critical_inter_closed {index: 2}",
	              R"(ad_interstitial_show {placement: "default", count: 3, network: "Net"})",
	              "ad_critical_inter_show {index: 3}",
	              "ad_critical_inter_closed {index: 3}",
	              R"(ad_interstitial_show {placement: "default", count: 4, network: "Net"})",
	          }));
}

TEST_F(AdEvents, ClosesOtherThanASeenInterstitialsAndFloatingSpaceSendNothing) {
	RecordingAnalytics::InstallAndInitialize();
	// No interstitial has been seen yet, so the flag is still false and this close is dropped,
	// though the seen count is within the limit.
	AdManager::AdClosed(AdType::Interstitial);
	AdManager::AdClosed(AdType::RewardedVideo);
	AdManager::AdClosed(AdType::Banner);
	// FloatingSpace matches no case in the seen and clicked handlers and falls to their empty
	// default.
	AdManager::AdSeen(AdType::FloatingSpace, "space", std::nullopt);
	AdManager::AdClicked(AdType::FloatingSpace, "space", std::nullopt);
	AdManager::AdClosed(AdType::FloatingSpace);
	EXPECT_TRUE(RecordingAnalytics::Received().empty()) << ::testing::PrintToString(RecordingAnalytics::Received());

	AdManager::AdSeen(AdType::RewardedVideo, "shop", std::nullopt);
	AdManager::AdClicked(AdType::RewardedVideo, "shop", std::nullopt);
	AdManager::AdClosed(AdType::RewardedVideo);
	AdManager::AdSeen(AdType::Banner, "default", std::string("Net"));
	AdManager::AdClicked(AdType::Interstitial, "default", std::nullopt);
	// Five calls, four events: the rewarded video's close adds none, while the interstitial's
	// click is logged without a preceding seen event.
	EXPECT_EQ(RecordingAnalytics::Received().size(), 4u) << ::testing::PrintToString(RecordingAnalytics::Received());
}
