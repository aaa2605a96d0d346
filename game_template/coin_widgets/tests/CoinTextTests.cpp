/*
 * Checks how the coin label follows the balance: a gain waits and then climbs coin by coin, while
 * a spend shows at once. The fixture loads a record from a temporary store, sets 100 coins and
 * creates the label with its CoinText. The tests change the balance through Coins, whose
 * announcements tell of each change, and read the label frame by frame.
 */
#include "game_template/coin_widgets/CoinText.h"

#include "game_template/core/Coins.h"
#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"
#include "game_template/save_system/Save.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quennel::GameTemplate::UIWidget {
namespace {
using Quennel::SaveSystem::BaseData;
using Quennel::SaveSystem::LevelBasedData;
using Quennel::SaveSystem::Save;

class CoinTextTest : public ::testing::Test {
protected:
	CoinTextTest() {
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::PreferenceStore::ReloadForTests();
		(void)Save::Load<LevelBasedData>(nullptr, Save::KEYNAME);
		// Set before the CoinText exists and without an announcement, so the label starts at 100
		// instead of climbing there.
		BaseData::Instance().coins = 100;
		Engine::SceneObject& object = Engine::SceneObject::Create("Coins");
		m_Label = &object.AddComponent<Engine::Text>();
		object.AddComponent<CoinText>();
		m_Loop.Step(3);
	}
	~CoinTextTest() override { Engine::PreferenceStore::ReloadForTests(); }

	/// The label after each of the next frames.
	std::vector<std::string> Shown(const int frames) {
		std::vector<std::string> shown;
		for (int i = 0; i < frames; ++i) {
			m_Loop.Step();
			shown.push_back(m_Label->text());
		}
		return shown;
	}

	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	// 0.01 s frames: one tick of the label per frame.
	Engine::Testing::TestLoop m_Loop{0.01f};
	Engine::Text* m_Label = nullptr;
};

TEST_F(CoinTextTest, ClimbsOneCoinPerTickAfterTheWaitAndDropsAtOnce) {
	EXPECT_EQ(m_Label->text(), "100");
	Coins::Gain(25);
	const std::vector<std::string> shown = Shown(40);
	// Nothing for 0.1 s, then 101, 102, ... one per 0.01 s tick up to 125.
	int first = -1;
	// shown[i] is the label after frame i + 1, so an index of 8 to 10 means the first change came
	// 0.09 to 0.11 s after the gain.
	for (int i = 0; i < 40; ++i) {
		if (shown[static_cast<size_t>(i)] != "100") {
			first = i;
			break;
		}
	}
	// Also ends the test when the label never changed: first is then -1 and must not be used as an
	// index below.
	ASSERT_GE(first, 8);
	EXPECT_LE(first, 10);
	for (int k = 0; k < 25; ++k) {
		// With first at 9, shown[9] is 101 and shown[33] is 125, well within the 40 frames
		// recorded.
		EXPECT_EQ(shown[static_cast<size_t>(first + k)], std::to_string(101 + k));
	}
	EXPECT_EQ(shown.back(), "125");

	// A spend in the middle of a climb: the climb's next tick shows the lower balance.
	Coins::Gain(20);
	(void)Shown(15);
	const int climbing = std::stoi(m_Label->text());
	// Both bounds must hold for the spend to fall in mid-climb: the label has left 125 and not yet
	// reached 145.
	ASSERT_GT(climbing, 125);
	ASSERT_LT(climbing, 145);
	Coins::Spend(30);
	// 145 - 30 = 115, reached in one tick without stepping down; the second check shows that the
	// old climb does not go on.
	EXPECT_EQ(Shown(1).back(), "115");
	EXPECT_EQ(Shown(30).back(), "115");
}

TEST_F(CoinTextTest, ALabelThatIsNoNumberShowsTheBalanceAndWarnsOnce) {
	Engine::Testing::LogCapture log;
	m_Label->SetText("lots");
	Coins::Gain(5);
	(void)Shown(15);
	// 15 frames are 0.15 s, just past the wait, so the label has gone straight to the balance of
	// 100 + 5.
	EXPECT_EQ(m_Label->text(), "105");
	m_Label->SetText("many");
	Coins::Gain(5);
	(void)Shown(15);
	EXPECT_EQ(m_Label->text(), "110");
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[CoinText]"), 1);
}
} // namespace
} // namespace Quennel::GameTemplate::UIWidget
