/*
 * Drives the sample scene with scripted key presses and checks the resulting state of the audio
 * manager and the triggers. The fixture builds the scene and runs one frame before each test, and
 * Tap then advances the loop by whole key presses.
 */
#include "devtools/audio_demo/AudioDemoScene.h"
#include "devtools/audio_demo/DEMO_AudioController.h"
#include "devtools/audio_demo/DEMO_AudioTrigger2D.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tarvo::Audio::Demo;
using Tarvo::Audio::AudioManager;
using Tarvo::Audio::SoundType;

namespace {
struct AudioSample : ::testing::Test {
	// The input device takes ownership of the scripted source, and Script only refers to it.
	AudioSample() : Script(Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>())) {
		Parts = AudioDemoScene::Build();
		Loop.Step();
	}
	// The registration made by Build outlives the scene, so it is cleared for the next test.
	~AudioSample() override { Engine::Reflection::MarkedEnumerations::ResetForTests(); }

	// The key pressed in the next frame and let go in the one after.
	void Tap(const Engine::KeyCode key) {
		// At frame 1 the key goes down in frame 2 and up in frame 3, and the two steps run both,
		// so a second Tap of the same key counts as a new press.
		Script.KeyDown(Loop.Frame() + 1, key);
		Script.KeyUp(Loop.Frame() + 2, key);
		Loop.Step(2);
	}

	Engine::Testing::TestLoop Loop{0.02f};
	Engine::ScriptedInput& Script;
	AudioDemoScene::Parts Parts;
};
} // namespace

TEST_F(AudioSample, OAndPEachRestoreWhatTheyChangedWhenPressedTwice) {
	const struct Case {
		Engine::KeyCode Key;
		bool (*Changed)();
	} cases[] = {{Engine::KeyCode::O, [] { return !AudioManager::IsAudioEnable(); }},
	             {Engine::KeyCode::P, [] { return AudioManager::IsAudioPause(); }},
	             {Engine::KeyCode::I, [] { return !AudioManager::IsAudioEnable(SoundType::SoundEffect); }}};
	for (const Case& c : cases) {
		SCOPED_TRACE(static_cast<int>(c.Key));
		// Each case starts from the unchanged state, which also shows that the case before it
		// restored what it touched.
		ASSERT_FALSE(c.Changed());
		Tap(c.Key);
		EXPECT_TRUE(c.Changed());
		Tap(c.Key);
		EXPECT_FALSE(c.Changed());
	}
}

TEST_F(AudioSample, MSetsTheVolumeAndThenTogglesTheEffectsPauseInTheSameFrame) {
	Tap(Engine::KeyCode::M);
	EXPECT_TRUE(AudioManager::IsAudioPause(SoundType::SoundEffect));
	Tap(Engine::KeyCode::M);
	EXPECT_FALSE(AudioManager::IsAudioPause(SoundType::SoundEffect));
}

TEST_F(AudioSample, TheTriggersPlayStopAndPauseTheirEvent) {
	Tap(Engine::KeyCode::T);
	EXPECT_TRUE(AudioManager::IsPlaying(DEMO_AudioEvents::Multi_OneShot)) << "its clip plays from the sample's table";
	ASSERT_TRUE(Parts.Trigger2D->UsedSource());

	Tap(Engine::KeyCode::Y);
	// Keeps the source itself, so the checks below follow the same sound through pause and resume.
	const Tarvo::Audio::SoundSource loop = Parts.Trigger3D->UsedSource();
	ASSERT_TRUE(loop);
	EXPECT_EQ(&loop.Get()->transform(), &Parts.Trigger3D->transform()) << "a 3D sound on the trigger's object";
	Tap(Engine::KeyCode::J);
	EXPECT_TRUE(Parts.Trigger3D->AudioPaused());
	EXPECT_FALSE(loop.Get()->isPlaying());
	Tap(Engine::KeyCode::J);
	EXPECT_TRUE(loop.Get()->isPlaying());
	Tap(Engine::KeyCode::U);
	// 20 steps of 0.02 s make 0.4 s, longer than the default fade-out of 0.25 s.
	Loop.Step(20); // its fade-out
	EXPECT_FALSE(AudioManager::IsPlaying(DEMO_AudioEvents::Multi_Loop));
}
