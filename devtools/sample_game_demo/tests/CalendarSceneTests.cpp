/*
 * Follows the sample calendar from opening to closing. The fixture builds the scene and runs one
 * frame, then the test reads the saved record, claims through the collect button and steps on
 * until the calendar hides itself.
 */
#include "SampleScenesWorld.h"

#include "devtools/sample_game_demo/SampleGameScenes.h"

#include "game_template/snippets/DEMO_GameManager.h"

#include "game_template/daily_reward/DailyBox.h"
#include "game_template/daily_reward/DailyBoxStatus.h"
#include "game_template/daily_reward/DailyRewardController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <string>

using Quennel::GameTemplate::Snippets::Demo::SampleGameScenes;

namespace {
class CalendarScene : public Quennel::GameTemplate::Snippets::Demo::Testing::SampleScenesWorld {
protected:
	CalendarScene() {
		Parts = SampleGameScenes::BuildCalendar();
		// The calendar opens during its first frame, so without this step the test would start on
		// an unopened one.
		Sdk.Loop.Step();
	}
	[[nodiscard]] bool Open() const { return Parts.Calendar->sceneObject().activeSelf(); }

	SampleGameScenes::CalendarParts Parts;
};
} // namespace

TEST_F(CalendarScene, OpensAtItsFirstFrameOnTheSampleRecordAndClaimsTheFirstDayOnce) {
	ASSERT_TRUE(Open());
	ASSERT_NE(Parts.Demo->m_Save, nullptr);
	EXPECT_NE(Engine::PreferenceStore::GetString("SAVE").find("<Data "), std::string::npos) << "the sample's record";
	// The search yields a single box, taken here as day one, so the test depends on that box being
	// found first in the hierarchy.
	const auto* const first =
	    Parts.Calendar->sceneObject().GetComponentInChildren<Quennel::DailyRewardSystem::DailyBox>();
	ASSERT_NE(first, nullptr);
	EXPECT_TRUE(first->m_DailyBoxStatus.Get()->m_SelectedContainer.Get()->activeSelf());
	Parts.Collect->onClick.Invoke();
	// The second click must change nothing: the warning is still logged once and the claimed count
	// stays at 1.
	Parts.Collect->onClick.Invoke();
	EXPECT_EQ(Log.Count(Engine::LogType::Warning, "<color=red> Daily Reward System: Currency claimed! </color>"), 1);
	EXPECT_EQ(Parts.Demo->m_Save->dayRewardClaimedCount, 1);
	// Sixty frames stand for the one second named in the message below.
	Sdk.Loop.Step(60);
	EXPECT_FALSE(Open()) << "hidden a second after the claim";
}
