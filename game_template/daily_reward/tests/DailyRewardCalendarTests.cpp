/*
 * Checks what the calendar shows on opening: whether it opens at all, which days the boxes carry,
 * which reward of a fallback chain they display, and what the demo rewards log. The panel tests
 * fix the local clock, build a panel with the fixture, call Show and read the result back from the
 * scene.
 */
#include "DailyRewardFixture.h"

#include "game_template/daily_reward/DEMO_CurrencyDailyRewardData.h"
#include "game_template/daily_reward/DEMO_SkinDailyRewardData.h"

#include <chrono>

namespace Quennel::DailyRewardSystem::Testing {
namespace {
using namespace std::chrono;
using namespace std::chrono_literals;

// Local midnights of 2024-03-09, -10 and -11, in seconds since 1970-01-01 00:00 of the local clock.
constexpr double MARCH_9 = 1709942400.0;
constexpr double MARCH_10 = 1710028800.0;
constexpr double MARCH_11 = 1710115200.0;

// Gives a wall-clock time without a time zone: OfMarch(10, 12h) is noon on 10 March 2024.
local_seconds OfMarch(const int day, const seconds timeOfDay) {
	return local_days{2024y / std::chrono::March / static_cast<unsigned>(day)} + timeOfDay;
}

TEST_F(DailyRewardTest, ShowOpensOnADayNotYetClaimedWithTheWindowOfTheNextClaim) {
	// Statuses use N for not claimed, S for selected and C for claimed. In the last case 5 claims
	// over 3 boxes give base 3 * (5 / 3) = 3, so the boxes carry days 4 to 6, with 4 and 5 claimed
	// and 6 selected.
	const struct Case {
		const char* Name;
		double Stamp;
		int Count;
		int Boxes;
		local_seconds Now;
		bool Opens;
		const char* Days;
		const char* Statuses;
	} cases[] = {
	    {"first launch", -1, 0, 7, OfMarch(10, 12h), true, "DAY 1,DAY 2,DAY 3,DAY 4,DAY 5,DAY 6,DAY 7",
	     "S N N N N N N"},
	    {"claimed today, last second of the day", MARCH_10, 1, 7, OfMarch(10, 23h + 59min + 59s), false, "", ""},
	    {"claimed yesterday, first second of today", MARCH_10, 1, 7, OfMarch(11, 0s), true,
	     "DAY 1,DAY 2,DAY 3,DAY 4,DAY 5,DAY 6,DAY 7", "C S N N N N N"},
	    {"clock moved back", MARCH_11, 2, 7, OfMarch(10, 9h), true, "DAY 1,DAY 2,DAY 3,DAY 4,DAY 5,DAY 6,DAY 7",
	     "C C S N N N N"},
	    {"7 of 7 claimed", MARCH_9, 7, 7, OfMarch(10, 8h), true, "DAY 8,DAY 9,DAY 10,DAY 11,DAY 12,DAY 13,DAY 14",
	     "S N N N N N N"},
	    {"three boxes, five claimed", MARCH_9, 5, 3, OfMarch(10, 8h), true, "DAY 4,DAY 5,DAY 6", "C C S"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The pointers left from the previous case refer to a destroyed panel.
		m_Boxes.clear();
		m_Record->connectionTimestamp = c.Stamp;
		m_Record->dayRewardClaimedCount = c.Count;
		Engine::LocalClock::SetNowForTests(c.Now);
		BuildPanel(c.Boxes);
		m_Controller->Show();
		EXPECT_EQ(m_Controller->sceneObject().activeSelf(), c.Opens);
		if (c.Opens) {
			EXPECT_EQ(Days(), c.Days);
			EXPECT_EQ(Statuses(), c.Statuses);
		} else {
			// Initialization stores at least 1, so 0 means that it never ran.
			EXPECT_EQ(m_Boxes.front()->m_DayValue, 0) << "the boxes are left untouched";
		}
		// Removes this case's controller, manager and boxes before the next panel is built.
		Engine::Object::DestroyImmediate(&m_Controller->sceneObject());
	}
}

// Show activates the panel first; the manager then reports failure on its empty list, before
// dividing by the box count, and the panel is closed again.
TEST_F(DailyRewardTest, APanelWithoutBoxesStaysClosedWithAnError) {
	Engine::LocalClock::SetNowForTests(OfMarch(10, 12h));
	BuildPanel(0);
	m_Controller->Show();
	EXPECT_FALSE(m_Controller->sceneObject().activeSelf());
	EXPECT_EQ(m_Log.Count(Engine::LogType::Error, "[DailyReward] The panel has no day boxes (context: Boxes)"), 1);
}

TEST_F(DailyRewardTest, BoxesShowTheFirstAvailableRewardOfTheirChain) {
	Engine::LocalClock::SetNowForTests(OfMarch(10, 12h));
	BuildPanel(2);
	RecordingReward fallback("fallback", m_Claims);
	fallback.m_RewardData.m_Sprite = "Coins";
	fallback.m_RewardData.m_OverrideText = "A LOT";
	fallback.m_RewardData.m_CanCollectWithAd = true;
	fallback.m_RewardData.m_MultiplierValue = 3;
	m_Rewards[0]->m_Available = false;
	m_Rewards[0]->m_SafeDailyRewardData = &fallback;
	// A loop with nothing available ends at the day's own reward.
	m_Rewards[1]->m_Available = false;
	// The chain points back at itself, so the walk stops at the second visit and logs one error.
	m_Rewards[1]->m_SafeDailyRewardData = m_Rewards[1].get();
	m_Controller->Show();
	const auto shown = [](const DailyBox& box) {
		const DailyBoxDisplayer& displayer = *box.m_DailyBoxDisplayer.Get();
		return displayer.m_RewardTexts[0].Get()->text() + "/" + displayer.m_RewardImages[0].Get()->sprite();
	};
	EXPECT_EQ(shown(*m_Boxes[0]), "A LOT/Coins");
	// The second reward is worth 10 * 2 = 20 and has no sprite, which leaves nothing after the
	// slash.
	EXPECT_EQ(shown(*m_Boxes[1]), "20/");
	EXPECT_EQ(m_Log.Count(Engine::LogType::Error,
	                      "[DailyReward] No available reward in the fallback chain; the day's own reward is used"),
	          1);
	// Day 1 is the selected one, and its box raises the multiplier and ad flag of the fallback it
	// shows, not those of its own reward.
	EXPECT_EQ(m_AdButton->m_Text.Get()->text(), "REWARD x3");
	EXPECT_TRUE(m_AdButton->m_Container.Get()->activeSelf());
}

TEST(DemoRewards, ClaimTheirWarningsAndTheSkinForwardsWhenUnavailable) {
	Engine::Testing::TestLoop loop;
	Engine::Testing::LogCapture log;
	Engine::SceneObject& box = Engine::SceneObject::Create("Box");
	DEMO_CurrencyDailyRewardData currency;
	DEMO_SkinDailyRewardData skin;
	skin.m_SafeDailyRewardData = &currency;
	skin.Claim(false, box.transform());
	currency.Claim(true, box.transform());
	// The skin logs its own claim here although a fallback is set. Had it forwarded, the skin's
	// count would be 0 and the currency's 2.
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "<color=red> Daily Reward System: Skin claimed! </color>"), 1);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "<color=red> Daily Reward System: Currency claimed! </color>"), 1);
}
} // namespace
} // namespace Quennel::DailyRewardSystem::Testing
