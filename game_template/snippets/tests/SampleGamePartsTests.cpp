#include "SampleGameWorld.h"

#include "game_template/snippets/DEMO_GameManager.h"
#include "game_template/snippets/InputManager.h"
#include "game_template/snippets/SettingsUI.h"

#include "game_template/save_system/BaseData.h"

#include "mobile_services/consent_flow/ConsentTemplates.h"
#include "mobile_services/consent_flow/GDPRPrivacy.h"
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PreferenceStore.h"

#include <memory>

using namespace Quennel::GameTemplate;
using namespace Quennel::GameTemplate::Snippets;
using Quennel::GameTemplate::Snippets::Testing::SampleGameWorld;

namespace {
// Counts the presses the hub hands it.
class PressCounter : public Tarvo::Controls::IControllable {
public:
	int Presses = 0;
	void ResetInputs() override {}
	void NotifyInputPressed(int, Engine::Vector2, float) override { ++Presses; }
	void NotifyInputMoved(int, Engine::Vector2, Engine::Vector2, float) override {}
	void NotifyInputHeld(int, Engine::Vector2, float) override {}
	void NotifyInputReleased(int, Engine::Vector2, float) override {}
	void NotifyAttitudeChanged(Engine::Quaternion, float) override {}
};

// A toolkit manager whose start-up ends at once.
class IdleToolkit : public Tarvo::MobileToolkit::MobileToolkitManager {
protected:
	Engine::Routine CO_PreInitialize() override { return Idle(); }
	Engine::Routine CO_Initialize() override { return Idle(); }

private:
	// The co_return makes this a coroutine that finishes without waiting, so neither start-up
	// phase holds anything up.
	static Engine::Routine Idle() { co_return; }
};

// Searches the transforms in the scene for an object with the panel's resource name, so it needs
// no reference to the panel.
bool PanelOpen() {
	for (const Engine::Transform* transform : Engine::Object::FindAllOfType<Engine::Transform>()) {
		if (transform->sceneObject().name() == Tarvo::MobileToolkit::GDPRPrivacy::RESOURCE) {
			return true;
		}
	}
	return false;
}
} // namespace

TEST(SampleGameStartUp, WithoutAGameTypeTheErrorIsLoggedAndTheRecordStillLoads) {
	Tarvo::MobileToolkit::Testing::ToolkitTestWorld world;
	Engine::Testing::LogCapture log;
	Engine::SceneObject::Create("States").AddComponent<StateManager>();
	// The object is active when the component is added, so the component starts up with gameType
	// still unset, and the error is expected before any frame runs.
	GameManager& game = Engine::SceneObject::Create("Game").AddComponent<GameManager>();
	EXPECT_EQ(log.Count(Engine::LogType::Error, "No gameType is defined in GameManager ! "), 1);
	ASSERT_NE(game.data(), nullptr);
	EXPECT_TRUE(Engine::PreferenceStore::GetString("SAVE").find("<Data ") != std::string::npos);
	world.Sdk.Loop.Step();
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[GameManager] No state manager to enter state 0"), 1);
}

TEST_F(SampleGameWorld, TheGameManagerAndTheInputComponentBothPumpTheHubSoEachPressArrivesTwice) {
	// The device owns the source through the unique_ptr; the reference is kept only to script
	// presses.
	Engine::ScriptedInput& script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	PressCounter counter;
	Tarvo::Controls::ControlManager::Instance().AddControllable(counter);
	InputManager& input = Engine::SceneObject::Create("Input").AddComponent<InputManager>();
	EXPECT_EQ(InputManager::Instance(), &input);
	// Scheduled two frames ahead so that the new input component is running by then; the four
	// steps below pass that frame. The one press is then delivered by the fixture's game manager
	// and by this component, giving 2.
	script.Press(World.Sdk.Loop.Frame() + 2, 0, {300, 300});
	World.Sdk.Loop.Step(4);
	EXPECT_EQ(counter.Presses, 2);
	Engine::Object::Destroy(&input.sceneObject());
	// Destroy takes effect at the end of the frame, so the instance is checked only after a step.
	World.Sdk.Loop.Step();
	EXPECT_EQ(InputManager::Instance(), nullptr);
	// The counter is a local object that the hub refers to, so it must be taken out before it goes
	// out of scope.
	Tarvo::Controls::ControlManager::Instance().RemoveControllable(counter);
}

TEST_F(SampleGameWorld, ThePrivacySettingsOpenOnlyWithAToolkitManager) {
	// Registered before the first attempt, so a closed panel there comes from the absent toolkit
	// manager and not from an absent template.
	Tarvo::MobileToolkit::ConsentTemplates::Register();
	Screens->ShowGDPR();
	EXPECT_FALSE(PanelOpen());
	EXPECT_EQ(Log.Count(Engine::LogType::Warning,
	                    "[InterfaceManager] There is no toolkit manager; the privacy settings cannot open"),
	          1);
	Engine::SceneObject::Create("Toolkit").AddComponent<IdleToolkit>();
	Screens->ShowGDPR();
	EXPECT_TRUE(PanelOpen());
}

TEST_F(SampleGameWorld, TheSettingsSwitchesFollowTheRecordAndStoreNothing) {
	Engine::SceneObject& panel = Engine::SceneObject::Create("Settings");
	// Kept inactive until the pictures and the record are set, because activating the panel is
	// what first draws the switches.
	panel.SetActive(false);
	SettingsUI& settings = panel.AddComponent<SettingsUI>();
	Engine::SceneObject* pictures[4];
	for (int i = 0; i < 4; ++i) {
		pictures[i] = &Engine::SceneObject::Create("Picture");
	}
	settings.sound_slider_on = pictures[0];
	settings.sound_slider_off = pictures[1];
	settings.vibration_slider_on = pictures[2];
	settings.vibration_slider_off = pictures[3];
	// Makes the two flags differ, so swapped pairs would show up in the result.
	Game->data()->vibrations = false;
	panel.SetActive(true);
	const auto look = [&] {
		std::string shown;
		for (const Engine::SceneObject* picture : pictures) {
			shown += picture->activeSelf() ? '1' : '0';
		}
		return shown;
	};
	// The digits are sound on, sound off, vibration on, vibration off. Sounds true gives 10 and
	// vibrations false gives 01; each click below swaps the digits of its own pair only.
	EXPECT_EQ(look(), "1001");
	// Taken before the clicks; the equal text at the end shows that neither click saved the
	// record.
	const std::string stored = Engine::PreferenceStore::GetString("SAVE");
	settings.OnSoundClick();
	EXPECT_EQ(look(), "0101");
	EXPECT_FALSE(Game->data()->sounds);
	EXPECT_FALSE(Tarvo::Audio::AudioManager::IsAudioEnable());
	settings.OnVibrationClick();
	EXPECT_EQ(look(), "0110");
	EXPECT_TRUE(Game->data()->vibrations);
	EXPECT_EQ(Engine::PreferenceStore::GetString("SAVE"), stored);
}
