/*
 * Exercises AudioManager::Play and what follows from it: instance limits, looping replays,
 * automatic pitch, the source pool, refusals and sounds on emitters. A test usually fills the
 * event table, creates the manager, plays, steps the loop in 0.02 s frames and then inspects the
 * returned source or the captured log. Frame counts are chosen against clip lengths and the 0.25 s
 * fade, so changing either means working them out again. The last test leaves the fixture out
 * because it needs a scene without a manager.
 */
#include "AudioTestScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace Tarvo::Audio::Testing {
namespace {
using Engine::LogType;

class AudioManagerPlay : public AudioTestScene {};
} // namespace

// The plays are two frames apart so that they end at different times. After seven frames the first
// has had 0.14 s for its 0.1 s clip and is over, while the second has had 0.1 s and still counts
// as playing, which leaves one free place under the limit of two.
TEST_F(AudioManagerPlay, ACountLimitRefusesAnOverlappingPlayUntilAnInstanceEnds) {
	SetEvent("Ping", 0.1f).MaxSoundCount = 2;
	CreateManager();
	const SoundSource first = AudioManager::Play(TestSounds::Ping);
	m_Loop.Step(2);
	const SoundSource second = AudioManager::Play(TestSounds::Ping);
	ASSERT_TRUE(first && second);
	EXPECT_NE(first, second);
	EXPECT_FALSE(AudioManager::Play(TestSounds::Ping)) << "two already play";
	m_Loop.Step(5); // the first 0.1 s clip is over
	EXPECT_TRUE(AudioManager::IsPlaying(TestSounds::Ping));
	EXPECT_TRUE(AudioManager::Play(TestSounds::Ping)) << "one ended";
}

TEST_F(AudioManagerPlay, ALoopingReplayFadesTheOldOneOutUnlessTheLimitRefusesIt) {
	SetEvent("Loop", 1.0f);
	CreateManager();
	const SoundSource old = AudioManager::Play(TestSounds::Loop, true);
	m_Loop.Step(3);
	const SoundSource replay = AudioManager::Play(TestSounds::Loop, true);
	ASSERT_TRUE(old && replay);
	EXPECT_NE(old, replay);
	// 0.25 s of 0.02 s frames: the volume falls linearly to 0 over 13 frames, then the source stops.
	m_Loop.Step(6);
	// Six frames are 0.12 s of the 0.25 s fade, so the volume should be 1 - 0.48 = 0.52.
	EXPECT_NEAR(old.Get()->volume(), 1.0f - 6 * 0.02f / 0.25f, 0.01f);
	EXPECT_TRUE(old.Get()->isPlaying());
	// Fourteen frames in total, 0.28 s, take the old source past the end of its fade.
	m_Loop.Step(8);
	EXPECT_FALSE(old.Get()->isPlaying());
	EXPECT_TRUE(replay.Get()->isPlaying());
	EXPECT_FLOAT_EQ(replay.Get()->volume(), 1.0f);

	// The event is replaced while the manager runs; the new limit applies to the next play because
	// the table is read each time.
	SetEvent("Loop", 1.0f).MaxSoundCount = 1;
	EXPECT_FALSE(AudioManager::Play(TestSounds::Loop, true));
	// 0.3 s is longer than a fade, so a fade started by mistake would have stopped the source by
	// now.
	m_Loop.Step(15);
	EXPECT_TRUE(replay.Get()->isPlaying()) << "the refused replay stops nothing";
}

TEST_F(AudioManagerPlay, QuickRepeatsRaiseThePitchUpToItsCeilingAndAPauseResetsIt) {
	// The reference points at the table's own entry, so the assignments below change what the
	// manager will read.
	AudioData& ping = SetEvent("Ping", 0.05f);
	ping.AutoPitchEnabled = true;
	ping.Pitch = 1.0f;
	ping.PitchIncrement = 0.1f;
	ping.PitchResetDelay = 0.5f;
	ping.MaxPitch = 1.3f;
	CreateManager();
	const struct Step {
		int FramesBefore;
		float Pitch;
	} steps[] = {{0, 1.1f}, {10, 1.2f}, {10, 1.3f}, {10, 1.3f}, {30, 1.0f}, {10, 1.1f}};
	for (const Step& step : steps) {
		m_Loop.Step(step.FramesBefore);
		SCOPED_TRACE(m_Loop.Frame());
		const SoundSource played = AudioManager::Play(TestSounds::Ping);
		ASSERT_TRUE(played);
		EXPECT_NEAR(played.Get()->pitch(), step.Pitch, 1e-5f);
	}
}

// Two instances of one event end in the opposite order to their start. This catches bookkeeping
// that removes the oldest entry instead of the one whose source has finished.
TEST_F(AudioManagerPlay, AOneShotThatEndsFirstRemovesItsOwnEntryAndReturnsItsSourceOnce) {
	SetEvent("Ping", 0.5f);
	CreateManager(2);
	const SoundSource first = AudioManager::Play(TestSounds::Ping);
	// Replacing the event changes later plays; the first source goes on with its 0.5 s clip.
	SetEvent("Ping", 0.1f);
	const SoundSource second = AudioManager::Play(TestSounds::Ping);
	// 0.16 s is past the end of the 0.1 s clip but well within the 0.5 s one.
	m_Loop.Step(8);
	ASSERT_FALSE(second.Get()->isPlaying());
	EXPECT_TRUE(first.Get()->isPlaying());
	EXPECT_TRUE(AudioManager::IsPlaying(TestSounds::Ping)) << "the first keeps its entry";
	// Stopping the first by its source finds it: its entry is the one left.
	AudioManager::Stop(TestSounds::Ping, first, 0.0f);
	EXPECT_FALSE(AudioManager::IsPlaying(TestSounds::Ping));
	m_Loop.Step(2);
	// Both sources are back in the pool, each once: three plays need exactly one more source.
	const SoundSource a = AudioManager::Play(TestSounds::Ping);
	const SoundSource b = AudioManager::Play(TestSounds::Ping);
	EXPECT_EQ(m_Log.CountContaining(LogType::Warning, "Not enough sources available"), 0);
	const SoundSource c = AudioManager::Play(TestSounds::Ping);
	EXPECT_EQ(m_Log.Count(LogType::Warning, "[AudioManager] Not enough sources available! Consider increasing the "
	                                        "number of initial sources with: \"m_InitialSourceCount\""),
	          1);
	// A source put back twice would be handed out twice, and two of these would be equal.
	EXPECT_TRUE(a != b && b != c && a != c);
}

// The clip list has one element, but that element is null, so the failure shows only after an
// event has been found. With a single pooled source, a leak on this path would make the later
// valid play warn about missing sources.
TEST_F(AudioManagerPlay, AnEmptyClipLeavesNoEntryAndReturnsNone) {
	m_Events.Events().Set("Ping", AudioData({nullptr}, 1.0f, ""));
	CreateManager(1);
	EXPECT_FALSE(AudioManager::Play(TestSounds::Ping));
	EXPECT_EQ(m_Log.Count(LogType::Error, "[Sound] Event Ping has an empty clip at element 0"), 1);
	EXPECT_FALSE(AudioManager::IsPlaying(TestSounds::Ping));
	SetEvent("Ping", 0.1f);
	EXPECT_TRUE(AudioManager::Play(TestSounds::Ping));
	EXPECT_EQ(m_Log.CountContaining(LogType::Warning, "Not enough sources"), 0) << "the source went back";
}

TEST_F(AudioManagerPlay, RefusalsComeInOrderWithTheirTexts) {
	SetEvent("Ping", 0.1f);
	// This event exists but has no clips to choose from, unlike an event whose chosen clip is
	// null.
	m_Events.Events().Set("Silent", AudioData(nullptr, {}));
	CreateManager();
	Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden");
	hidden.SetActive(false);
	// TestSounds has no such member, so the value is built by hand; its name is what leads to the
	// table entry.
	const Engine::Reflection::EnumeratedValue silent{typeid(void), 0, "Silent"};
	// The cast selects the overload that takes a transform.
	EXPECT_FALSE(AudioManager::Play(TestSounds::Ping, static_cast<Engine::Transform*>(nullptr)));
	EXPECT_EQ(m_Log.Count(LogType::Error, "[AudioManager] Trying to start a 3D sound on a null transform"), 1);
	EXPECT_FALSE(AudioManager::Play(TestSounds::Ping, &hidden.transform()));
	EXPECT_EQ(m_Log.CountContaining(LogType::Warning, "inactive object Hidden"), 1);
	EXPECT_FALSE(AudioManager::Play(TestSounds::None));
	EXPECT_FALSE(AudioManager::Play(EventValue()));
	EXPECT_FALSE(AudioManager::Play(silent)) << "no candidate clips";

	// A number without a member still gives a value, named after the number itself. The refusal
	// therefore comes later, from the table lookup.
	const EventValue unnamed = AudioManager::IntToMainEnum(99);
	ASSERT_TRUE(unnamed.has_value());
	EXPECT_EQ(unnamed->Name, "99");
	EXPECT_EQ(AudioManager::IntToMainEnum(1)->Name, "Ping");
	EXPECT_FALSE(AudioManager::Play(unnamed));
	EXPECT_EQ(m_Log.Count(LogType::Error, "[AudioEvents] Trying to get an unknown audio event with name 99"), 1);
	// The two errors are the null transform and the unknown name 99. The inactive object only
	// warns, and the other refusals log no error.
	EXPECT_EQ(m_Log.CountContaining(LogType::Error, ""), 2) << "nothing else went wrong";
}

// Covers both ways an emitter's sound can be cut short: destroying the emitter and stopping the
// sounds on its transform. The event names no 3D preset, so the source is expected to have the
// base settings.
TEST_F(AudioManagerPlay, EmitterSoundsTakeThePresetAndStopForEverWhenTheEmitterIsDestroyed) {
	SetEvent("Ping", 1.0f);
	CreateManager();
	Engine::SceneObject& train = Engine::SceneObject::Create("Train");
	const SoundSource onTrain = AudioManager::Play(TestSounds::Ping, &train.transform());
	ASSERT_TRUE(onTrain);
	// The source sits on the emitter's own object, not on the manager's, and so goes away together
	// with the emitter.
	EXPECT_EQ(&onTrain.Get()->sceneObject(), &train);
	EXPECT_FLOAT_EQ(onTrain.Get()->spatialBlend(), 1.0f);
	EXPECT_FLOAT_EQ(onTrain.Get()->maxDistance(), AudioManager::PRESET_AUDIO_SOURCE_MAX_DISTANCE);
	EXPECT_EQ(onTrain.Get()->rolloffMode(), Engine::AudioRolloffMode::Custom);
	m_Loop.Step(2);
	Engine::Object::Destroy(&train);
	m_Loop.Step(2);
	EXPECT_FALSE(AudioManager::IsPlaying(TestSounds::Ping));
	// The 2D pool is untouched and an emitter made later gets a fresh source.
	Engine::SceneObject& wagon = Engine::SceneObject::Create("Wagon");
	EXPECT_TRUE(AudioManager::Play(TestSounds::Ping, &wagon.transform()));
	AudioManager::StopSoundsOnTransform(&wagon.transform());
	// 0.4 s is enough for a 0.25 s fade but less than the 1 s clip, so the sound ended because it
	// was stopped.
	m_Loop.Step(20);
	EXPECT_FALSE(AudioManager::IsPlaying(TestSounds::Ping));
	EXPECT_EQ(m_Log.CountContaining(LogType::Error, ""), 0);
}

TEST_F(AudioManagerPlay, EmitterSourcesCopyATemplatesSourceOrTakeTheBasePresetWithAWarning) {
	Engine::Templates::Register("AudioPreset_Far", []() -> Engine::SceneObject& {
		Engine::SceneObject& preset = Engine::SceneObject::Create("AudioPreset_Far");
		Engine::AudioSource& source = preset.AddComponent<Engine::AudioSource>();
		// Each value differs from the base preset, for example 60 against 25 for the maximum
		// distance, so a setting that was not copied shows up in the checks.
		source.SetSpatialBlend(0.5f);
		source.SetMinDistance(2.0f);
		source.SetMaxDistance(60.0f);
		source.SetDopplerLevel(0.3f);
		source.SetPriority(10);
		source.SetRolloffMode(Engine::AudioRolloffMode::Linear);
		return preset;
	});
	Engine::Templates::Register("AudioPreset_Silent", []() -> Engine::SceneObject& {
		return Engine::SceneObject::Create("AudioPreset_Silent");
	});
	SetEvent("Ping", 1.0f).Preset3D = "AudioPreset_Far";
	SetEvent("Wind", 1.0f).Preset3D = "AudioPreset_Silent";
	CreateManager();
	Engine::SceneObject& train = Engine::SceneObject::Create("Train");
	const SoundSource far = AudioManager::Play(TestSounds::Ping, &train.transform());
	ASSERT_TRUE(far);
	EXPECT_FLOAT_EQ(far.Get()->spatialBlend(), 0.5f);
	EXPECT_FLOAT_EQ(far.Get()->minDistance(), 2.0f);
	EXPECT_FLOAT_EQ(far.Get()->maxDistance(), 60.0f);
	EXPECT_FLOAT_EQ(far.Get()->dopplerLevel(), 0.3f);
	EXPECT_EQ(far.Get()->priority(), 10);
	EXPECT_EQ(far.Get()->rolloffMode(), Engine::AudioRolloffMode::Linear);
	// The copy switches this off whatever the template says.
	EXPECT_FALSE(far.Get()->playOnAwake());

	// No frame has passed, so the first sound still occupies its source. The second source takes
	// its settings from its own event's preset and not from its neighbour.
	const SoundSource plain = AudioManager::Play(TestSounds::Wind, &train.transform());
	ASSERT_TRUE(plain);
	EXPECT_NE(plain, far) << "the emitter's one source is busy: a second one is added";
	EXPECT_EQ(m_Log.Count(LogType::Warning, "[Sound] The preset AudioPreset_Silent has no sound source"), 1);
	EXPECT_FLOAT_EQ(plain.Get()->spatialBlend(), 1.0f);
	EXPECT_FLOAT_EQ(plain.Get()->maxDistance(), 25.0f);
	EXPECT_FLOAT_EQ(plain.Get()->dopplerLevel(), 0.0f);
}

// Loop and log are local here because the shared fixture is not used. Five calls through the class
// find no manager; each falls back to false, no value or no effect, and together they log one
// warning.
TEST(AudioManagerWithoutScene, ClassWideOperationsDoNothingAndWarnOnce) {
	Engine::Testing::TestLoop loop;
	Engine::Testing::LogCapture log;
	EXPECT_FALSE(AudioManager::Play(TestSounds::Ping));
	EXPECT_FALSE(AudioManager::IsAudioEnable());
	EXPECT_FALSE(AudioManager::IntToMainEnum(1).has_value());
	AudioManager::SetVolume(0.5f);
	AudioManager::Stop(TestSounds::Ping);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[AudioManager] No audio manager in the scene"), 1);
}
} // namespace Tarvo::Audio::Testing
