/*
 * Covers the manager's switches for volume, enabling and pausing, then playing by name, the search
 * for the enumeration that lists the sounds, and loading the event table from JSON. The switches
 * act on two levels, sound as a whole and a single sound type, and several tests check how one
 * level affects the other. Results are read from the mixer, the rendered samples, the sources or
 * the log. Except for the table test, the fixture's manager or its enumeration registry is the
 * state under test.
 */
#include "AudioTestScene.h"

#include "toolkit/audio/AudioCheats.h"
#include "toolkit/audio/AudioEnumAttribute.h"

#include "engine/core/ApplicationLifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/reflection/MarkedEnumerations.h"

#include <stdexcept>

namespace Tarvo::Audio::Testing {
namespace {
using Engine::LogType;
using Engine::Reflection::MarkedEnumerations;

class AudioManagerSwitches : public AudioTestScene {};
} // namespace

TEST_F(AudioManagerSwitches, MainVolumeInDecibelsComesBackAfterBeingSwitchedOff) {
	CreateManager();
	// The scale puts 0.8 at 0 dB and 1.0 at 20 dB, so full volume amplifies.
	AudioManager::SetVolume(0.8f);
	EXPECT_FLOAT_EQ(MixerValue("MainVolume"), 0.0f);
	AudioManager::VolumeOff();
	EXPECT_FLOAT_EQ(MixerValue("MainVolume"), -80.0f);
	AudioManager::VolumeOn();
	EXPECT_FLOAT_EQ(MixerValue("MainVolume"), 0.0f);
	AudioManager::SetVolume(1.0f);
	EXPECT_FLOAT_EQ(MixerValue("MainVolume"), 20.0f) << "not clamped";

	// Set before the second manager exists, because switching ambience back on restores the level
	// read at creation. Off must give -80 dB and on must give -12 dB, not 0 dB.
	m_Mixer->SetFloat("AmbienceVolume", -12.0f);
	Engine::Object::Destroy(AudioManager::Instance());
	m_Loop.Step();
	CreateManager();
	AudioCheats::ToggleAmbience(false);
	EXPECT_FLOAT_EQ(MixerValue("AmbienceVolume"), -80.0f);
	AudioCheats::ToggleAmbience(true);
	EXPECT_FLOAT_EQ(MixerValue("AmbienceVolume"), -12.0f) << "the volume read when the manager was created";
}

TEST_F(AudioManagerSwitches, WhatIsPlayedIsHeardThroughItsGroupUntilTheMainVolumeIsOff) {
	SetEvent("Wind", 2.0f, SoundType::Ambience);
	CreateManager();
	ASSERT_TRUE(AudioManager::Play(TestSounds::Wind, true));
	m_Loop.Step(3);
	// A sine of amplitude 0.5 has an RMS of about 0.35, well above 0.1. At -80 dB, a factor of
	// 0.0001, about 0.000035 is left, which is below the silence limit of 0.0001 used here.
	EXPECT_GT(LastFrameRms(), 0.1f);
	AudioManager::VolumeOff();
	m_Loop.Step(3);
	EXPECT_LT(LastFrameRms(), 1e-4f);
	// The main volume comes back first, so the silence that follows can only be due to the
	// ambience group.
	AudioManager::VolumeOn();
	AudioManager::AmbienceVolumeOff();
	m_Loop.Step(3);
	EXPECT_LT(LastFrameRms(), 1e-4f) << "the ambience group is silenced";
	AudioManager::AmbienceVolumeOn();
	m_Loop.Step(3);
	EXPECT_GT(LastFrameRms(), 0.1f);
}

TEST_F(AudioManagerSwitches, SwitchesChangeOnlyWhatTheyMayChange) {
	SetEvent("Wind", 2.0f, SoundType::Ambience);
	SetEvent("Ping", 2.0f);
	CreateManager();
	// Looping, so it can end only by being stopped; the 15 frames below, 0.3 s, outlast the 0.25 s
	// fade.
	const SoundSource wind = AudioManager::Play(TestSounds::Wind, true);
	AudioManager::SetAudioEnabled(false, SoundType::Ambience);
	EXPECT_FALSE(AudioManager::IsAudioEnable(SoundType::Ambience));
	EXPECT_FALSE(AudioManager::Play(TestSounds::Wind));
	EXPECT_TRUE(AudioManager::Play(TestSounds::Ping)) << "sound effects stay on";
	m_Loop.Step(15);
	EXPECT_FALSE(wind.Get()->isPlaying()) << "switching the type off faded it out";

	AudioManager::SetAudioEnabled(false);
	// Switching off twice must behave like switching off once.
	AudioManager::SetAudioEnabled(false);
	EXPECT_FALSE(AudioManager::IsAudioEnable());
	// No frame has been stepped: the entry is gone as soon as sound is switched off as a whole.
	EXPECT_FALSE(AudioManager::IsPlaying(TestSounds::Ping));
	EXPECT_FALSE(AudioManager::Play(TestSounds::Ping));
	// The unknown name 99 would log an error if the table were consulted, so the empty error log
	// proves the order of the checks.
	EXPECT_FALSE(AudioManager::Play(AudioManager::IntToMainEnum(99)));
	EXPECT_EQ(m_Log.CountContaining(LogType::Error, ""), 0) << "sound off refuses before the table is asked";
	AudioManager::SetAudioEnabled(true, SoundType::Ambience);
	EXPECT_FALSE(AudioManager::IsAudioEnable(SoundType::Ambience)) << "nothing while sound is off as a whole";
	AudioManager::SetAudioEnabled(true);
	EXPECT_TRUE(AudioManager::Play(TestSounds::Ping));

	// The casts select the form of each query that takes a sound type.
	for (bool (*query)(SoundType) : {static_cast<bool (*)(SoundType)>(&AudioManager::IsAudioEnable),
	                                 static_cast<bool (*)(SoundType)>(&AudioManager::IsAudioPause)}) {
		try {
			(void)query(static_cast<SoundType>(5));
			ADD_FAILURE() << "a type outside the two members is refused";
		} catch (const std::out_of_range& error) {
			// The exception text must name the offending parameter.
			EXPECT_NE(std::string(error.what()).find("soundType"), std::string::npos);
		}
	}
}

TEST_F(AudioManagerSwitches, PausedOneShotsWaitAndFocusLossPausesEverything) {
	SetEvent("Ping", 0.1f);
	SetEvent("Wind", 2.0f, SoundType::Ambience);
	// With a single pooled source, the log shows whether the paused sound still holds it.
	CreateManager(1);
	const SoundSource ping = AudioManager::Play(TestSounds::Ping);
	AudioManager::Pause(TestSounds::Ping);
	// 0.2 s is twice the clip's length, so a manager that went by elapsed time, or took a source
	// that is not playing for a finished one, would drop the entry here.
	m_Loop.Step(10);
	EXPECT_TRUE(AudioManager::IsPlaying(TestSounds::Ping)) << "a paused one-shot is not over";
	EXPECT_TRUE(AudioManager::Play(TestSounds::Wind));
	EXPECT_EQ(m_Log.CountContaining(LogType::Warning, "Not enough sources"), 1) << "its source stayed out of the pool";
	AudioManager::Unpause(TestSounds::Ping);
	// 0.16 s is enough for what is left of the 0.1 s clip.
	m_Loop.Step(8);
	EXPECT_FALSE(AudioManager::IsPlaying(TestSounds::Ping));

	AudioManager::Pause(SoundType::Ambience);
	EXPECT_TRUE(AudioManager::IsAudioPause(SoundType::Ambience));
	EXPECT_FALSE(AudioManager::Play(TestSounds::Wind));
	// Losing focus pauses sound as a whole while ambience is already paused by type. Regaining it
	// clears both, so the earlier pause by type does not survive a change of focus.
	Engine::ApplicationLifecycle::NotifyFocus(false);
	EXPECT_TRUE(AudioManager::IsAudioPause());
	EXPECT_FALSE(AudioManager::Play(TestSounds::Ping));
	Engine::ApplicationLifecycle::NotifyFocus(true);
	EXPECT_FALSE(AudioManager::IsAudioPause());
	EXPECT_FALSE(AudioManager::IsAudioPause(SoundType::Ambience)) << "the whole-sound resume clears the type's flag";
	EXPECT_TRUE(AudioManager::Play(TestSounds::Wind));
	(void)ping;
}

TEST_F(AudioManagerSwitches, BindingsPlayAndStopByNameAndTheDeprecatedPauseStillWorks) {
	AudioData& ping = SetEvent("Ping", 1.0f);
	// Differs from 1 on purpose: playing by name must ignore the table's pitch but still take its
	// volume.
	ping.Pitch = 0.5f;
	ping.Volume = 0.4f;
	SetEvent("Wind", 1.0f, SoundType::Ambience);
	AudioManager& manager = CreateManager(1);
	manager.PlayEvent("Ping");
	// The pool's one source lives on the manager's object.
	const SoundSource played(manager.sceneObject().GetComponent<Engine::AudioSource>());
	ASSERT_TRUE(played);
	EXPECT_FLOAT_EQ(played.Get()->pitch(), 1.0f) << "pitch 1 is given explicitly";
	EXPECT_FLOAT_EQ(played.Get()->volume(), 0.4f);
	EXPECT_EQ(manager.GetSoundType("Wind"), SoundType::Ambience);
	manager.StopEvent("Ping");
	m_Loop.Step(6);
	// The fade starts from the event's volume: after 0.12 s of 0.25 s it is 0.4 * 0.52 = 0.208.
	EXPECT_NEAR(played.Get()->volume(), 0.4f * (1.0f - 6 * 0.02f / 0.25f), 0.01f);
	m_Loop.Step(8);
	EXPECT_FALSE(played.Get()->isPlaying());

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations" // the deprecated form is what is under test
	AudioManager::AudioPaused(true);
	EXPECT_TRUE(AudioManager::IsAudioPause());
	// The pause of sound as a whole also shows when a single type is queried.
	EXPECT_TRUE(AudioManager::IsAudioPause(SoundType::SoundEffect));
	AudioManager::AudioPaused(false);
#pragma GCC diagnostic pop
	EXPECT_FALSE(AudioManager::IsAudioPause());
}

namespace {
// Separate types, so that each module registers an enumeration of its own; the last two make up a
// decoy with the wrong marker.
enum class RunnerSounds { None = 0 };
enum class DemoSounds { None = 0 };
enum class Unmarked { None = 0 };
struct OtherMarker {};
} // namespace

// The cases lead through the fallbacks. In the runner's scene its enumeration beats the main one;
// in another scene the main one wins. With no main one the demo is taken, even when the runner is
// registered too. A runner outside its scene is never used, so the last case finds nothing.
TEST_F(AudioManagerSwitches, TheEnumerationSearchTakesTheRunnerOnlyInItsSceneThenTheMainModuleThenTheDemo) {
	const struct Case {
		const char* Scene;
		bool Main;
		bool Runner;
		bool Demo;
		const char* Found;
	} cases[] = {
	    {"DEMO_RunnerTemplate_Level", true, true, true, "Runner"},
	    {"Game", true, true, true, "Main"},
	    {"DEMO_RunnerTemplate", false, false, true, "Demo"},
	    {"Game", false, true, true, "Demo"},
	    {"Game", false, true, false, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.Scene) + " -> " + c.Found);
		// The fixture has already registered an enumeration for the main module, and earlier cases
		// leave theirs behind. Without the reset, the cases that lack a main enumeration would
		// still find one.
		MarkedEnumerations::ResetForTests();
		Engine::SceneManager::RegisterScene(c.Scene, [] {});
		// The search depends on the current scene, so the scene is loaded before it runs.
		Engine::SceneManager::LoadScene(c.Scene);
		// An unmarked type first in the main module: only the marked one counts.
		MarkedEnumerations::Register<OtherMarker, Unmarked>(MarkedEnumerations::MainModuleName(), "Main.Unmarked",
		                                                    {{"None", 0}});
		if (c.Main) {
			MarkedEnumerations::Register<AudioEnumAttribute, TestSounds>(MarkedEnumerations::MainModuleName(), "Main",
			                                                             {{"None", 0}});
		}
		if (c.Runner) {
			MarkedEnumerations::Register<AudioEnumAttribute, RunnerSounds>("Tarvo.Templates.Runner", "Runner",
			                                                               {{"None", 0}});
		}
		if (c.Demo) {
			MarkedEnumerations::Register<AudioEnumAttribute, DemoSounds>("Tarvo.AudioManager.Demo", "Demo",
			                                                             {{"None", 0}});
		}
		const std::optional<Engine::Reflection::MarkedEnumeration> found = AudioManager::FindMainAudioEnum();
		EXPECT_EQ(found ? found->FullName : std::string(), c.Found);
	}
}

TEST_F(AudioManagerSwitches, TheEventTableLoadsWhatIsUsableAndAMalformedOneEmpty) {
	// Keys and values are parallel lists: the second key, Wind, belongs to the second value. The
	// first value has a field the table does not know, which must not stop the load, and the third
	// is empty to show the defaults.
	const std::optional<Engine::Json> json = Engine::Json::Parse(R"({"m_Events": {
		"keys": ["Ping", "Wind", "Bare"],
		"values": [
			{"Clips": ["Sounds/Missing"], "Volume": 0.5, "Shiny": true},
			{"SoundType": 1, "MaxSoundCount": 2, "AutoPitchEnabled": true, "Pitch": 0.9},
			{}
		]}})");
	ASSERT_TRUE(json.has_value());
	AudioEventsData table;
	AudioEventsData::FromJson(*json, table);
	ASSERT_EQ(table.Events().Count(), 3);
	const AudioData ping = table.GetEvent("Ping");
	// The unknown clip keeps its place in the list as null instead of being dropped, and a warning
	// names it.
	ASSERT_EQ(ping.Clips.size(), 1u);
	EXPECT_EQ(ping.Clips[0], nullptr) << "an unknown clip is an empty reference";
	EXPECT_EQ(m_Log.CountContaining(LogType::Warning, "Sounds/Missing"), 1);
	EXPECT_FLOAT_EQ(ping.Volume, 0.5f);
	const AudioData wind = table.GetEvent("Wind");
	EXPECT_EQ(wind.SoundType, SoundType::Ambience);
	EXPECT_EQ(wind.MaxSoundCount, 2);
	EXPECT_FLOAT_EQ(wind.Pitch, 0.9f);
	const AudioData bare = table.GetEvent("Bare");
	EXPECT_FLOAT_EQ(bare.Volume, 1.0f);
	EXPECT_FLOAT_EQ(bare.PitchIncrement, 1.0f);
	EXPECT_FLOAT_EQ(bare.PitchResetDelay, 2.0f);
	EXPECT_FLOAT_EQ(bare.MaxPitch, 3.0f);
	EXPECT_EQ(bare.SoundType, SoundType::SoundEffect);

	// An unknown name gives an event without clips and logs an error; it does not throw.
	const AudioData missing = table.GetEvent("Lose");
	EXPECT_EQ(m_Log.Count(LogType::Error, "[AudioEvents] Trying to get an unknown audio event with name Lose"), 1);
	EXPECT_TRUE(missing.Clips.empty());

	// Valid JSON of the wrong shape: a list at the top, a number in place of the table, and a
	// number in place of an event. Each must leave the table empty and log one error, three in
	// total.
	for (const char* malformed : {R"([])", R"({"m_Events": 4})", R"({"m_Events": {"keys": ["A"], "values": [3]}})"}) {
		SCOPED_TRACE(malformed);
		AudioEventsData bad;
		AudioEventsData::FromJson(*Engine::Json::Parse(malformed), bad);
		EXPECT_EQ(bad.Events().Count(), 0);
	}
	EXPECT_EQ(m_Log.CountContaining(LogType::Error, "[AudioEvents] The audio event table is malformed"), 3);
}
} // namespace Tarvo::Audio::Testing
