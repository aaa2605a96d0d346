/*
 * Tests small interface components one at a time: the sound and vibration switches, the prefix
 * resizer, the tutorial hand, the looks of the ad button and the introduction's lock. A test
 * builds the component on bare scene objects, fills in its references by hand, then calls its
 * methods or raises its events directly, stepping the loop where a result takes frames. Feedback
 * is observed from outside: haptics in the record kept for the haptics library, sounds through the
 * errors logged for unknown audio events.
 */
#include "ScreenWorld.h"

#include "game/brenk/AdsButton.h"
#include "game/brenk/ChangePrefixSize.h"
#include "game/brenk/IntroductionVideoController.h"
#include "game/brenk/SettingsUI_Brenk.h"
#include "game/brenk/UI_TutoHand.h"

#include "game_template/vibration/VibrationManager.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/haptics/HapticsSdk.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/app/Application.h"
#include "engine/testing/LogCapture.h"

#include <string>

using BrenkTests::ScreenWorld;
using Mirrowick::Brenk::AdsButton;
using Mirrowick::Brenk::ChangePrefixSize;
using Mirrowick::Brenk::IntroductionVideoController;
using Mirrowick::Brenk::SettingsUI_Brenk;
using Mirrowick::Brenk::UI_TutoHand;

namespace {
class SmallUi : public ScreenWorld {
protected:
	SmallUi() {
		// Support is switched on before anything can play, so that presets reach the record
		// TakeHaptics reads.
		Sdks::Haptics::HapticsSdk::Settings().DeviceSupportsHaptics = true;
		Engine::SceneObject::Create("Vibration").AddComponent<Quennel::Vibration::VibrationManager>();
		Engine::SceneObject::Create("Audio").AddComponent<Tarvo::Audio::AudioManager>();
		// Audio starts enabled, so the first sound click below is one that switches it off.
		Tarvo::Audio::AudioManager::SetAudioEnabled(true);
	}

	// The presets that reached the haptics library since the last call.
	std::string TakeHaptics() {
		std::string presets;
		const std::vector<Engine::Json> entries = Sdks::Common::SdkRecord::ReadAll(Sdks::Haptics::HapticsSdk::RECORD);
		// Starts at the entry where the last call stopped: if the record has grown from 3 to 5
		// entries, entries 3 and 4 are examined. Calls other than PlayPreset are skipped but still
		// count as seen.
		for (std::size_t i = m_HapticsSeen; i < entries.size(); ++i) {
			if (entries[i].GetString("call") == "PlayPreset") {
				presets += (presets.empty() ? "" : ", ") + entries[i].GetString("type");
			}
		}
		m_HapticsSeen = entries.size();
		return presets;
	}

private:
	// Number of record entries already examined, of whatever call; TakeHaptics moves it to the end
	// of the record.
	std::size_t m_HapticsSeen = 0;
};
} // namespace

TEST_F(SmallUi, TheSwitchesInvertTheRecordShowTheirPictureAndGiveTheFeedbackOfTheNewState) {
	Engine::SceneObject& panel = Engine::SceneObject::Create("Settings");
	// The panel stays inactive until its four pictures are set, so code that runs on activation
	// does not meet empty handles.
	panel.SetActive(false);
	SettingsUI_Brenk& settings = panel.AddComponent<SettingsUI_Brenk>();
	settings.sound_slider_on = Child(panel, "SoundOn");
	settings.sound_slider_off = Child(panel, "SoundOff");
	settings.vibration_slider_on = Child(panel, "VibrationOn");
	settings.vibration_slider_off = Child(panel, "VibrationOff");
	panel.SetActive(true);
	EXPECT_TRUE(settings.sound_slider_on.Get()->activeSelf());
	EXPECT_FALSE(settings.sound_slider_off.Get()->activeSelf());
	// Throws away whatever the setup played, leaving the later checks with the clicks' own
	// haptics.
	TakeHaptics();
	// No sound table here: each sound that reaches the audio manager logs its unknown event (19 open, 20 back).
	Engine::Testing::LogCapture log;
	// The count runs from the start of the capture and is not reset, so the numbers below are
	// totals: "20" is 0 after the sound is switched off and 1 after the vibrations are.
	const auto sounds = [&log](const char* event) {
		return log.CountContaining(Engine::LogType::Error, std::string("unknown audio event with name ") + event);
	};

	// Sound off: the close feedback's haptic plays, its sound falls silent with the audio.
	settings.OnSoundClick();
	EXPECT_FALSE(Game->data()->sounds);
	EXPECT_FALSE(Tarvo::Audio::AudioManager::IsAudioEnable());
	EXPECT_TRUE(settings.sound_slider_off.Get()->activeSelf());
	EXPECT_FALSE(settings.sound_slider_on.Get()->activeSelf());
	EXPECT_EQ(TakeHaptics(), "SoftImpact");
	EXPECT_EQ(sounds("20"), 0);
	settings.OnSoundClick();
	// The open sound getting through shows that the audio is enabled before the feedback plays; in
	// the other order it would have been silent.
	EXPECT_TRUE(Tarvo::Audio::AudioManager::IsAudioEnable());
	EXPECT_EQ(TakeHaptics(), "SoftImpact");
	EXPECT_EQ(sounds("19"), 1);

	// Vibrations off: the close feedback plays its sound (the audio stays on) and no haptic.
	settings.OnVibrationClick();
	EXPECT_FALSE(Game->data()->vibrations);
	EXPECT_TRUE(settings.vibration_slider_off.Get()->activeSelf());
	EXPECT_TRUE(Tarvo::Audio::AudioManager::IsAudioEnable());
	EXPECT_EQ(TakeHaptics(), "");
	EXPECT_EQ(sounds("20"), 1);
	settings.OnVibrationClick();
	EXPECT_TRUE(settings.vibration_slider_on.Get()->activeSelf());
	// The same order holds for vibrations: they are on again by the time the feedback plays, so
	// its haptic is recorded.
	EXPECT_EQ(TakeHaptics(), "SoftImpact");
}

TEST_F(SmallUi, ThePrefixSizeIsWrittenInTheInvariantCultureInItsShortestForm) {
	// The size is the font size times the ratio: 41 * 0.5 gives 20.5, while 40 * 0.5 gives 20
	// without decimals. The prefix is one character, not one byte, so the two-byte UTF-8 character
	// stays whole, and an empty text gets no tags. That literal is split before its "3" because a
	// hex escape takes in each hex digit that follows it.
	const struct Case {
		const char* Text;
		float FontSize;
		float Ratio;
		const char* Expected;
	} cases[] = {
	    {"x2", 40.0f, 0.5f, "<size=20>x</size>2"},
	    {"x10", 41.0f, 0.5f, "<size=20.5>x</size>10"},
	    {"\xC3\x97"
	     "3",
	     30.0f, 0.1f, "<size=3>\xC3\x97</size>3"},
	    {"", 40.0f, 0.5f, ""},
	};
	// French writes a decimal comma, so a size formatted in the current culture would come out as
	// 20,5.
	ASSERT_TRUE(Engine::Application::TrySetCurrentCulture("fr-FR"));
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		Engine::SceneObject& labelObject = Engine::SceneObject::Create("Label");
		Engine::Text& label = labelObject.AddComponent<Engine::Text>();
		label.SetText(c.Text);
		label.SetFontSize(c.FontSize);
		ChangePrefixSize& prefix = labelObject.AddComponent<ChangePrefixSize>();
		prefix.m_Text = Engine::Handle<Engine::Text>(&label);
		prefix.m_PrefixRatio = c.Ratio;
		Loop->Step(2);
		EXPECT_EQ(label.text(), c.Expected);
	}
	// Puts the culture back so that French does not linger for the tests that follow in this
	// process.
	ASSERT_TRUE(Engine::Application::TrySetCurrentCulture("en-US"));
}

TEST_F(SmallUi, TheHandFollowsTheFingerWithItsYRuleAndHidesAfterItsFade) {
	// The hand appears at y = 20, the lock value is 100 and the finger moves to y = 300, so
	// ExpectedY tells which of the three the hand used. With both flags off it keeps the y it
	// appeared at.
	const struct Case {
		const char* Name;
		bool FollowY;
		bool LockY;
		float ExpectedY;
	} cases[] = {{"following", true, false, 300.0f}, {"locked", false, true, 100.0f}, {"kept", false, false, 20.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::SceneObject& handObject = Engine::SceneObject::Create("Hand");
		UI_TutoHand& hand = handObject.AddComponent<UI_TutoHand>();
		Engine::Image& image = handObject.AddComponent<Engine::Image>();
		hand.m_HandImage = Engine::Handle<Engine::Image>(&image);
		hand.m_FollowYPos = c.FollowY;
		hand.m_LockYPos = c.LockY;
		hand.m_LockYPosValue = 100.0f;
		Loop->Step();
		hand.Appear({10.0f, 20.0f});
		// The two points differ in both coordinates, which shows that the hand goes by the first;
		// x is followed in each of the three cases.
		hand.Move({50.0f, 300.0f}, {40.0f, 280.0f});
		EXPECT_EQ(handObject.transform().position(), (Engine::Vector3{50.0f, c.ExpectedY, 0.0f}));
		hand.Disappear({50.0f, 300.0f});
		// Five steps leave the fade unfinished. The Appear that follows has to cancel it: the 20
		// steps after that are more than the 15 which complete a fade below, so a fade still
		// running would have hidden the image.
		Loop->Step(5);
		EXPECT_TRUE(image.enabled()) << "a press within the fade keeps it";
		hand.Appear({5.0f, 5.0f});
		Loop->Step(20);
		EXPECT_TRUE(image.enabled());
		EXPECT_FLOAT_EQ(image.color().a, 1.0f);
		hand.Disappear({5.0f, 5.0f});
		Loop->Step(15);
		// At the end of the fade the image is disabled as well as transparent.
		EXPECT_FALSE(image.enabled());
		EXPECT_FLOAT_EQ(image.color().a, 0.0f);
		// Destruction is completed by the step, so the hand of one case is gone before the next is
		// built.
		Engine::Object::Destroy(&handObject);
		Loop->Step();
	}
}

TEST_F(SmallUi, AnAdBecomingReadyWhileTheScreenIsHiddenSwitchesThePicturesButNotTheLoadingAnimation) {
	Engine::SceneObject& screen = Engine::SceneObject::Create("Win");
	Engine::SceneObject& buttonObject = *Child(screen, "AdButton").Get();
	// Inactive until the looks have their handles, so that the button is first activated fully
	// wired.
	buttonObject.SetActive(false);
	AdsButton& looks = buttonObject.AddComponent<AdsButton>();
	Tarvo::Widgets::RewardedAdButton& button = buttonObject.AddComponent<Tarvo::Widgets::RewardedAdButton>();
	Tarvo::TweenAnimators::TweenAnimator& loading =
	    Child(buttonObject, "Loading").Get()->AddComponent<Tarvo::TweenAnimators::TweenAnimator>();
	loading.SetLoopCount(-1);
	looks.m_RewardedAdButton = Engine::Handle<Tarvo::Widgets::RewardedAdButton>(&button);
	looks.m_Loading = Engine::Handle<Tarvo::TweenAnimators::TweenAnimator>(&loading);
	looks.m_ClaimAds = Child(buttonObject, "Claim");
	looks.m_NoClaimAds = Child(buttonObject, "NoClaim");
	buttonObject.SetActive(true);
	Loop->Step();

	// The status is raised on the button's own event, with no ad library involved. The pictures
	// switch within the call, while the animation is checked one frame later.
	button.OnRewardedAdStatusChanged.Invoke(false);
	EXPECT_FALSE(looks.m_ClaimAds.Get()->activeSelf());
	EXPECT_TRUE(looks.m_NoClaimAds.Get()->activeSelf());
	Loop->Step();
	ASSERT_TRUE(loading.IsPlaying());

	screen.SetActive(false);
	button.OnRewardedAdStatusChanged.Invoke(true);
	// activeSelf is the flag to read here: with the screen hidden, the picture is inactive in the
	// hierarchy whatever its own flag says.
	EXPECT_TRUE(looks.m_ClaimAds.Get()->activeSelf());
	EXPECT_FALSE(looks.m_NoClaimAds.Get()->activeSelf());
	screen.SetActive(true);
	EXPECT_TRUE(loading.IsPlaying()) << "left as it was while hidden";
	// The same status is sent a second time, and this time it stops the animation. The handler
	// therefore acts on each event it gets and must not skip one that repeats the last status.
	button.OnRewardedAdStatusChanged.Invoke(true);
	EXPECT_FALSE(loading.IsPlaying());
}

TEST_F(SmallUi, TheIntroHoldsItsLockAndHidesTheInterfaceUntilItEndsAndEndingTwiceIsHarmless) {
	Tarvo::Controls::ControlManager& controls = Tarvo::Controls::ControlManager::Instance();
	Engine::SceneObject& introObject = Engine::SceneObject::Create("Intro");
	IntroductionVideoController& intro = introObject.AddComponent<IntroductionVideoController>();
	intro.m_ClipObject = Child(introObject, "Clip", false);
	// Nothing in the test starts the introduction; the controller does so by itself within this
	// step.
	Loop->Step();
	EXPECT_TRUE(controls.Locked());
	EXPECT_TRUE(intro.m_ClipObject.Get()->activeSelf());
	EXPECT_FLOAT_EQ(Group->alpha(), 0.0f);

	intro.EndIntroductionVideo();
	EXPECT_FALSE(controls.Locked());
	EXPECT_FALSE(intro.m_ClipObject.Get()->activeSelf());
	EXPECT_FLOAT_EQ(Group->alpha(), 1.0f);

	// The sequence's end and the controller's destruction both end it; another holder's lock survives both.
	controls.AddLock("Other");
	intro.EndIntroductionVideo();
	Engine::Object::Destroy(&introObject);
	// The destruction, and the ending it brings, happen by the end of this step.
	Loop->Step();
	EXPECT_TRUE(controls.Locked());
	controls.ReleaseLock("Other");
	EXPECT_FALSE(controls.Locked());
}
