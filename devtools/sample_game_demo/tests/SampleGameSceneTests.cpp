/*
 * Plays the sample game through scripted touches and button events, checking the state, the
 * visible screen and the loaded level along the way. Each test gets a newly built scene from the
 * fixture, already stepped to the menu. State changes are checked straight after a click, while
 * some screens are checked only after further frames, so the steps between the checks are part of
 * what is tested. The last test calls a registered cheat directly instead of going through the
 * screens.
 */
#include "SampleScenesWorld.h"

#include "devtools/sample_game_demo/SampleGameScenes.h"

#include "devtools/cheat_menu/Methods.h"

#include "game_template/snippets/GameManager.h"
#include "game_template/snippets/InterfaceManager.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/BaseData.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/CheatAttribute.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>

using namespace Quennel::GameTemplate;
using Quennel::GameTemplate::Snippets::Demo::SampleGameScenes;

namespace {
// A point in screen pixels used as the open play area. A touch here starts the game from the menu
// and must do nothing in the settings.
constexpr Engine::Vector2 PLAYFIELD{200.0f, 300.0f};

// Target of the probe cheat; it is registered and listed but not called.
void Nothing() {}

class SampleGameScene : public Quennel::GameTemplate::Snippets::Demo::Testing::SampleScenesWorld {
protected:
	SampleGameScene() {
		Parts = SampleGameScenes::BuildSampleGame();
		// Lets the managers run their first frames, so that tests begin in the menu with a level
		// loaded.
		Sdk.Loop.Step(2);
	}
	// The cheat registrations and the method list are static and would outlive the scene, so they
	// are reset to keep one test's cheats out of the next.
	~SampleGameScene() override {
		Engine::Reflection::CheatRegistry::ResetForTests();
		Tarvo::Cheats::Methods::ResetForTests();
	}

	[[nodiscard]] State Current() const { return Parts.States->GetState(); }
	// Gives the level's name only when exactly one level is present. With none, or with an old
	// level left beside the new one, it gives "?", which fails the comparison.
	[[nodiscard]] std::string Level() const {
		const Engine::Transform* const level = Parts.Levels->transform().GetChild(0);
		return level != nullptr && Parts.Levels->transform().childCount() == 1 ? level->sceneObject().name() : "?";
	}
	// The handle must refer to a living canvas, since the result of Get is used without a check.
	[[nodiscard]] static bool Active(const Engine::Handle<Engine::SceneObject>& canvas) {
		return canvas.Get()->activeSelf();
	}

	SampleGameScenes::GameParts Parts;
};
} // namespace

TEST_F(SampleGameScene, PlaysFromTheMenuToAWinAndToALossWithTouchesAndTheScreensButtons) {
	ASSERT_EQ(Current(), State::MENU);
	EXPECT_TRUE(Active(Parts.Screens->m_CNV_MENU));
	EXPECT_EQ(Level(), SampleGameScenes::FIRST_LEVEL);

	Touch(PLAYFIELD);
	ASSERT_EQ(Current(), State::INGAME);
	EXPECT_TRUE(Active(Parts.Screens->m_CNV_INGAME));
	EXPECT_FALSE(Active(Parts.Screens->m_CNV_MENU));
	Parts.Win->onClick.Invoke();
	EXPECT_EQ(Current(), State::WIN);
	// Checked before another frame runs, so the coins must be credited at the win itself, not as
	// the burst plays out.
	EXPECT_EQ(Quennel::SaveSystem::BaseData::Instance().coins, 100) << "the win's coins credited with the burst";
	Sdk.Loop.Step();
	EXPECT_TRUE(Active(Parts.Screens->m_CNV_WIN));
	Sdk.Loop.Step(100);

	Parts.Next->onClick.Invoke();
	EXPECT_EQ(Current(), State::MENU);
	// A win followed by Next moves on to the second level; the retry after a loss, further down,
	// must stay on it.
	EXPECT_EQ(Level(), SampleGameScenes::SECOND_LEVEL);
	Sdk.Loop.Step();
	Touch(PLAYFIELD);
	ASSERT_EQ(Current(), State::INGAME);
	Parts.Lose->onClick.Invoke();
	EXPECT_EQ(Current(), State::LOSE);
	EXPECT_TRUE(Active(Parts.Screens->m_CNV_LOSE));
	Parts.Retry->onClick.Invoke();
	EXPECT_EQ(Current(), State::MENU);
	EXPECT_EQ(Level(), SampleGameScenes::SECOND_LEVEL);
	Sdk.Loop.Step(3);
	Touch(PLAYFIELD);
	EXPECT_EQ(Current(), State::INGAME);
}

TEST_F(SampleGameScene, TheSettingsSwitchTheSoundAndCloseBackToTheSameLevel) {
	// The address is kept, not the name, because a reloaded copy of the level would carry the same
	// name.
	const Engine::SceneObject* const level = &Parts.Levels->transform().GetChild(0)->sceneObject();
	Parts.OpenSettings->onClick.Invoke();
	EXPECT_EQ(Current(), State::SETTINGS);
	Sdk.Loop.Step();
	Touch(PLAYFIELD);
	EXPECT_EQ(Current(), State::SETTINGS) << "the start gesture acts only in the menu";
	Parts.Sound->onClick.Invoke();
	EXPECT_FALSE(Tarvo::Audio::AudioManager::IsAudioEnable());
	Parts.Privacy->onClick.Invoke();
	EXPECT_EQ(Log.Count(Engine::LogType::Warning,
	                    "[InterfaceManager] There is no toolkit manager; the privacy settings cannot open"),
	          1);
	Parts.CloseSettings->onClick.Invoke();
	EXPECT_EQ(Current(), State::MENU);
	EXPECT_EQ(&Parts.Levels->transform().GetChild(0)->sceneObject(), level);
	// The state is back to the menu at once, but the settings screen is given 30 frames to
	// disappear.
	Sdk.Loop.Step(30);
	EXPECT_FALSE(Active(Parts.Screens->m_CNV_SETTINGS));
}

TEST_F(SampleGameScene, TheLevelCheatIsDeclaredButNeverListed) {
	const std::vector<Engine::Reflection::StaticOperation> declared = Engine::Reflection::CheatRegistry::OperationsOf(
	    Engine::Reflection::MarkedEnumerations::MainModuleName(), Snippets::GameManager::TYPE_NAME);
	ASSERT_EQ(declared.size(), 1u);
	EXPECT_EQ(declared[0].Declaration->DisplayName(), "Set current level");
	// A framework cheat beside it, which the menu does list.
	Engine::Reflection::CheatRegistry::Register("Tarvo.Probe", "Tarvo.Probe.ProbeCheats", "Nothing",
	                                            Engine::Reflection::CheatAttribute("Probe"), &Nothing);
	Tarvo::Cheats::Methods::ResetForTests();
	std::vector<std::string> listed;
	for (const Tarvo::Cheats::MethodCall& call : Tarvo::Cheats::Methods::GetMethods(false)) {
		listed.push_back(call.Method.Declaration->DisplayName());
	}
	// The probe shows that listing works, so the level cheat's absence is not just the result of
	// an empty list.
	EXPECT_EQ(listed, (std::vector<std::string>{"Probe"}));
	// The cheat counts levels from 1 and the record from 0, so 6 is stored as 5. With two levels,
	// index 5 falls on the second one, as 5 modulo 2 is 1.
	const std::vector<Engine::Reflection::CheatArgument> six{std::int32_t{6}};
	declared[0].Invoke(six);
	EXPECT_EQ(Parts.Game->data()->level, 5);
	EXPECT_EQ(Level(), SampleGameScenes::SECOND_LEVEL);
}
