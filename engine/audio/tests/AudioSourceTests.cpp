/*
 * Plays generated tones through sources and measures what comes out. The fixture opens the output
 * in loopback mode, where the samples of the last frame can be read back; tests step the loop by
 * fixed frames and compare RMS levels or playback times. Levels are mostly checked as ratios to a
 * reference measured in the same test, so the absolute loudness does not matter. A last test runs
 * on the null output, which yields no samples but still moves time on.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {
namespace {
// Together with the 0.02 s frame this makes 960 sample frames per step.
constexpr int FREQUENCY = 48000;
constexpr float FRAME = 0.02f;

// 450 Hz makes exactly nine cycles per 0.02 s frame, so every frame's RMS is the same whatever the phase.
std::shared_ptr<AudioClip> Tone(const float seconds, const float amplitude = 0.5f) {
	// The product is cut to a whole number of samples, one channel each; 0.05 s gives about 2400.
	std::vector<float> samples(static_cast<std::size_t>(seconds * FREQUENCY));
	for (std::size_t i = 0; i < samples.size(); ++i) {
		samples[i] =
		    amplitude * std::sin(2.0f * std::numbers::pi_v<float> * 450.0f * static_cast<float>(i) / FREQUENCY);
	}
	return AudioClip::Create("Tone", std::move(samples), 1, FREQUENCY);
}

// Root mean square over all samples of the last step, summed in double so that many small squares
// do not lose precision. No samples give 0 instead of a division by zero.
float LastFrameRms() {
	const std::span<const float> samples = AudioOutput::LastFrameSamples();
	double sum = 0.0;
	for (const float sample : samples) {
		sum += static_cast<double>(sample) * sample;
	}
	return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

class AudioSourceOutput : public testing::Test {
protected:
	// Runs after the fixture's members are constructed, so the loop already exists when the output
	// opens.
	void SetUp() override { AudioOutput::Open(AudioOutputMode::Loopback); }

	// Creates the object at the given position and gives the source the shared tone without
	// starting it; the caller sets it up and calls Play. The returned reference does not own the
	// source.
	AudioSource& MakeSource(const Vector3& position = {}) {
		SceneObject& object = SceneObject::Create("Speaker");
		object.transform().SetPosition(position);
		AudioSource& source = object.AddComponent<AudioSource>();
		source.SetClip(m_Tone);
		return source;
	}
	/// The level heard in the second frame after a change, once OpenAL's gain ramp has settled.
	float Heard() {
		m_Loop.Step(2);
		return LastFrameRms();
	}

	Testing::TestLoop m_Loop{FRAME};
	// Two seconds last 100 frames, so the tone does not run out during the few steps of a level
	// measurement.
	std::shared_ptr<AudioClip> m_Tone = Tone(2.0f);
};

TEST_F(AudioSourceOutput, VolumeMuteAndMixerGroupsScaleWhatIsHeard) {
	ASSERT_EQ(AudioOutput::Mode(), AudioOutputMode::Loopback);
	AudioSource& source = MakeSource();
	source.Play();
	const float full = Heard();
	// The ratios below divide by this level, so a silent reference must stop the test here.
	ASSERT_GT(full, 0.1f);

	source.SetVolume(0.5f);
	EXPECT_NEAR(Heard() / full, 0.5f, 0.01f);
	// Back to full volume, so that the ratios that follow show the mixer's effect alone.
	source.SetVolume(1.0f);

	const std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
	const std::shared_ptr<AudioMixerGroup> effects = mixer->AddGroup("Effects");
	ASSERT_TRUE(mixer->ExposeVolume("MainVolume", *mixer->masterGroup()));
	ASSERT_TRUE(mixer->ExposeVolume("EffectsVolume", *effects));
	source.SetOutputAudioMixerGroup(effects);
	EXPECT_NEAR(Heard() / full, 1.0f, 0.01f) << "0 dB everywhere";
	// -6.0206 dB is a gain of one half; the master's halving applies to the group under it as well.
	ASSERT_TRUE(mixer->SetFloat("MainVolume", -6.0206f));
	EXPECT_NEAR(Heard() / full, 0.5f, 0.01f);
	ASSERT_TRUE(mixer->SetFloat("EffectsVolume", -6.0206f));
	// Gains multiply down the chain: one half from the master times one half from the group.
	EXPECT_NEAR(Heard() / full, 0.25f, 0.01f);
	ASSERT_TRUE(mixer->SetFloat("EffectsVolume", -80.0f));
	EXPECT_LT(Heard(), 1e-6f) << "-80 dB is silence";
	// Both volumes return to 0 dB so that the silence checked next can only come from the mute.
	ASSERT_TRUE(mixer->SetFloat("EffectsVolume", 0.0f));
	ASSERT_TRUE(mixer->SetFloat("MainVolume", 0.0f));

	source.SetMute(true);
	EXPECT_LT(Heard(), 1e-6f);
	EXPECT_TRUE(source.isPlaying()) << "a muted source keeps playing";
}

TEST_F(AudioSourceOutput, APausedSourceHoldsItsPlaceAndResumesFromIt) {
	AudioSource& source = MakeSource();
	source.Play();
	m_Loop.Step(10);
	// Ten frames are 0.2 s; the tolerance of 0.002 s is 96 samples, a tenth of a frame.
	EXPECT_NEAR(source.time(), 10 * FRAME, 0.002f);
	source.Pause();
	EXPECT_FALSE(source.isPlaying());
	m_Loop.Step(10);
	EXPECT_NEAR(source.time(), 10 * FRAME, 0.002f);
	EXPECT_LT(LastFrameRms(), 1e-6f);
	source.UnPause();
	EXPECT_TRUE(source.isPlaying());
	m_Loop.Step(5);
	// The ten paused frames do not count: 10 played before and 5 after make 0.3 s.
	EXPECT_NEAR(source.time(), 15 * FRAME, 0.002f);
	source.Stop();
	EXPECT_FALSE(source.isPlaying());
	source.Play();
	m_Loop.Step(1);
	EXPECT_NEAR(source.time(), FRAME, 0.002f) << "after a stop, play starts over";
}

TEST_F(AudioSourceOutput, PlaybackFollowsRealTimeAndPitch) {
	AudioSource& source = MakeSource();
	source.SetPitch(2.0f);
	source.Play();
	Time::SetTimeScale(0.0f);
	m_Loop.Step(10);
	EXPECT_NEAR(source.time(), 0.4f, 0.002f) << "twice the speed, and the time scale does not slow it";
	// 49 frames in all are 0.98 s, or 1.96 s of clip at pitch 2, just short of the end. The two
	// frames after that bring it to 2.04 s and past it.
	m_Loop.Step(39);
	EXPECT_TRUE(source.isPlaying());
	m_Loop.Step(2);
	EXPECT_FALSE(source.isPlaying()) << "the 2 s clip ends after 1 s at pitch 2";

	source.SetLoop(true);
	source.Play();
	m_Loop.Step(60);
	EXPECT_TRUE(source.isPlaying());
	EXPECT_NEAR(source.time(), 0.4f, 0.002f) << "2.4 s into a looping 2 s clip";
}

TEST_F(AudioSourceOutput, OneShotsPlayOverTheClipAndAreRetiredWhenDone) {
	AudioSource& source = MakeSource();
	// Without a clip, isPlaying can only be reporting the one-shot.
	source.SetClip(nullptr);
	// Lasts two and a half frames: Heard measures the two full ones, and the two steps after that
	// run past the end.
	source.PlayOneShot(Tone(0.05f), 0.5f);
	EXPECT_TRUE(source.isPlaying());
	const float half = Heard();
	EXPECT_GT(half, 0.05f);
	m_Loop.Step(2);
	EXPECT_FALSE(source.isPlaying());
	EXPECT_LT(LastFrameRms(), 1e-6f);

	source.PlayOneShot(Tone(1.0f));
	const float full = Heard();
	EXPECT_NEAR(half / full, 0.5f, 0.02f);
	// The one-shot has played 0.04 s of its 1 s, so it is Stop that ends it.
	source.Stop();
	EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceOutput, PositionalSoundFadesWithDistanceAsItsRolloffSays) {
	// Gains follow from a minimum of 1 and a maximum of 10. Logarithmic is minimum / distance, 1 /
	// 4 = 0.25, held at 1 / 10 from the maximum on. Half positional mixes full level with the
	// faded one: 0.5 * 1 + 0.5 * 0.5 = 0.75. Linear is 1 - (5.5 - 1) / (10 - 1) = 0.5. The custom
	// curve is read at distance / maximum, 0.25, and gives 0.75.
	const struct Case {
		const char* Name;
		AudioRolloffMode Mode;
		float Distance;
		float Blend;
		float Gain;
	} cases[] = {
	    {"logarithmic at twice the minimum distance", AudioRolloffMode::Logarithmic, 2.0f, 1.0f, 0.5f},
	    {"logarithmic at four times", AudioRolloffMode::Logarithmic, 4.0f, 1.0f, 0.25f},
	    {"logarithmic stops attenuating at the maximum", AudioRolloffMode::Logarithmic, 20.0f, 1.0f, 0.1f},
	    {"half positional", AudioRolloffMode::Logarithmic, 2.0f, 0.5f, 0.75f},
	    {"linear halfway from minimum to maximum", AudioRolloffMode::Linear, 5.5f, 1.0f, 0.5f},
	    {"linear at the maximum", AudioRolloffMode::Linear, 10.0f, 1.0f, 0.0f},
	    {"custom curve falling from 1 to 0 over the maximum", AudioRolloffMode::Custom, 2.5f, 1.0f, 0.75f},
	    {"inside the minimum distance", AudioRolloffMode::Linear, 0.5f, 1.0f, 1.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Each case gets its own loop, and the output is opened again after it, in the order the
		// fixture uses.
		Testing::TestLoop loop{FRAME};
		AudioOutput::Open(AudioOutputMode::Loopback);
		SceneObject::Create("Ears").AddComponent<AudioListener>();
		// The reference is positional too and stands close to the listener, on the same axis as
		// the measured source, so what positional playback itself does to the level cancels out in
		// the ratio.
		AudioSource& near = MakeSource({0.0f, 0.0f, 0.5f});
		near.SetSpatialBlend(1.0f);
		near.Play();
		loop.Step(2);
		const float reference = LastFrameRms();
		ASSERT_GT(reference, 0.1f);
		// Silences the reference, which would otherwise be heard on top of the source under test.
		near.sceneObject().SetActive(false);

		AudioSource& source = MakeSource({0.0f, 0.0f, c.Distance});
		source.SetSpatialBlend(c.Blend);
		source.SetRolloffMode(c.Mode);
		source.SetMinDistance(1.0f);
		source.SetMaxDistance(10.0f);
		// Set in every case, after the mode: the linear and logarithmic cases thus also show that
		// having a curve does not replace the chosen mode.
		source.SetCustomCurve(AudioSourceCurveType::CustomRolloff, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
		source.Play();
		loop.Step(2);
		EXPECT_NEAR(LastFrameRms() / reference, c.Gain, 0.01f);
	}
}

TEST_F(AudioSourceOutput, TheListenerHearsFromWhereItsTransformIsNow) {
	Transform& ears = SceneObject::Create("Ears").AddComponent<AudioListener>().transform();
	AudioSource& source = MakeSource({0.0f, 0.0f, 4.0f});
	source.SetSpatialBlend(1.0f);
	// The listener is about to jump three units between two frames; without Doppler that jump
	// cannot count as speed and shift the pitch.
	source.SetDopplerLevel(0.0f);
	source.Play();
	const float far = Heard();
	ears.SetPosition({0.0f, 0.0f, 3.0f});
	EXPECT_NEAR(Heard() / far, 4.0f, 0.05f) << "now within the minimum distance: four times louder than at 4";
}

TEST_F(AudioSourceOutput, PlayOnAwakeStartsTheSourceWhenItsObjectIsActivated) {
	SceneObject& object = SceneObject::Create("Speaker");
	// Inactive before the component is added, so that the source already has its clip when
	// activation wakes it.
	object.SetActive(false);
	AudioSource& source = object.AddComponent<AudioSource>();
	source.SetClip(m_Tone);
	EXPECT_FALSE(source.isPlaying());
	object.SetActive(true);
	EXPECT_TRUE(source.isPlaying());
	object.SetActive(false);
	EXPECT_FALSE(source.isPlaying()) << "deactivating stops it";
}

TEST(AudioNullOutput, KeepsTimeSoSoundsStillEndWithoutOpenAl) {
	Testing::TestLoop loop{FRAME};
	AudioOutput::Open(AudioOutputMode::Null);
	ASSERT_EQ(AudioOutput::Mode(), AudioOutputMode::Null);
	AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
	source.SetClip(Tone(0.1f));
	// The tone lasts five frames: three are played before the pause and three after it, 0.12 s
	// against 0.1 s, so it ends on the second run.
	source.Play();
	loop.Step(3);
	EXPECT_TRUE(source.isPlaying());
	EXPECT_NEAR(source.time(), 0.06f, 1e-4f);
	source.Pause();
	loop.Step(3);
	EXPECT_NEAR(source.time(), 0.06f, 1e-4f);
	source.UnPause();
	// One frame long, so the one-shot must be over as well before isPlaying can turn false.
	source.PlayOneShot(Tone(0.02f));
	loop.Step(3);
	EXPECT_FALSE(source.isPlaying());
	EXPECT_TRUE(AudioOutput::LastFrameSamples().empty());
	// Takes the source down while the output it played on is still open, and only then switches
	// back to the loopback mode.
	source.sceneObject().SetActive(false);
	loop.Step();
	Object::DestroyImmediate(&source.sceneObject());
	AudioOutput::Open(AudioOutputMode::Loopback);
}
} // namespace
} // namespace Engine
