/*
 * Plays tween, audio and particle clips through a real sequence player and checks what they do to
 * scene objects and what they log. The fixture registers the kinds, builds a one-track asset from
 * the clip JSON a test supplies and binds the name "Target" to the object under test. Time moves
 * in steps of 0.1 s, so the step counts in the tests translate directly into positions on the
 * timeline. Faulty clips are expected to leave log entries without stopping the sequence.
 */
#include "game_template/tween_sequence/TweenTimelineAsset.h"
#include "game_template/tween_sequence/TweenTimelineKinds.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Quennel::TweenSequence {
namespace {
// A player of one tween timeline track holding the given clips, with "Target" bound to target.
class TweenClipTest : public ::testing::Test {
protected:
	TweenClipTest() { TweenTimelineKinds::Register(); }

	// Only the clip list varies between tests; the track is named "ui" and the asset "Test", and
	// both names recur in the expected log messages. With a null target, "Target" stays unbound.
	Engine::SequencePlayer& Player(const std::string& clips, Engine::SceneObject* target) {
		auto asset = std::make_shared<TweenTimelineAsset>();
		asset->Read(*Engine::Json::Parse(R"({"tracks": [{"kind": "TweenTimelineTrack", "name": "ui", "clips": [)" +
		                                 clips + "]}]}"),
		            "Test");
		Engine::SequencePlayer& player = Engine::SceneObject::Create("Director").AddComponent<Engine::SequencePlayer>();
		// No director is involved here, so the tests start the player themselves and can look at
		// the state right after Play.
		player.m_PlayAtStart = false;
		player.m_Asset = asset;
		if (target != nullptr) {
			player.m_References.Set("Target", *target);
		}
		return player;
	}

	Engine::Testing::TestLoop m_Loop{0.1f};
	Engine::Testing::LogCapture m_Log;
};

TEST_F(TweenClipTest, PausingAndResumingKeepTheSameTween) {
	Engine::SceneObject& box = Engine::SceneObject::Create("Box");
	Engine::SequencePlayer& player = Player(R"({"kind": "TweenTimelineClip", "start": 0, "length": 1,
	  "fields": {"m_AffectedTransform": "Target", "m_AnimationType": "Scale", "m_TargetVector3Parameter": [3, 3, 3]}})",
	                                        &box);
	player.Play();
	m_Loop.Step(4);
	player.Pause();
	const float paused = box.transform().localScale().x;
	EXPECT_GT(paused, 1.0f);
	// Paused steps must not count: 0.4 s were played before them and 0.7 s follow, which makes 1.1
	// s and passes the end of the one-second clip.
	m_Loop.Step(3);
	EXPECT_EQ(box.transform().localScale().x, paused) << "the tween is paused with the sequence";
	player.Resume();
	m_Loop.Step(7);
	EXPECT_EQ(box.transform().localScale().x, 3.0f) << "the same tween, resumed, ends with one second of play";
	EXPECT_EQ(player.state(), Engine::SequenceState::Finished);
}

// The same angles serve as initial and target values, so the reading depends just on the space
// they are applied in. Local 45 under a parent turned by 90 gives 135 in the world; applied as
// world angles they give 45.
TEST_F(TweenClipTest, RotateSetsLocalAnglesAtGraphStartAndWorldAnglesAtClipStart) {
	Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
	parent.transform().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
	Engine::SceneObject& child = Engine::SceneObject::Create("Child");
	child.transform().SetParent(&parent.transform(), false);
	Engine::SequencePlayer& player = Player(R"({"kind": "TweenTimelineClip", "start": 0.5, "length": 0.2,
	  "fields": {"m_AffectedTransform": "Target", "m_AnimationType": "Rotate", "m_SetInitialValuesAtStart": true,
	  "m_BooleanParameter": true, "m_InitialVector3Parameter": [0, 45, 0], "m_TargetVector3Parameter": [0, 45, 0]}})",
	                                        &child);
	player.Play();
	EXPECT_NEAR(child.transform().eulerAngles().y, 135.0f, 0.01f) << "45 degrees under the parent's 90";
	// At 0.6 s the clip, running from 0.5 to 0.7 s, is halfway through. Its start and target are
	// equal, so the tween's progress does not affect the result.
	m_Loop.Step(6);
	EXPECT_NEAR(child.transform().eulerAngles().y, 45.0f, 0.01f) << "45 degrees in the world";
}

// The clip runs from 0.3 to 0.8 s. The checks fall at 0 and 0.2 s (hidden), 0.4 s (shown), 0.6 s
// (still left of its place) and 1.2 s (arrived at x = 0).
TEST_F(TweenClipTest, ASlideInWithInitialValuesIsHiddenAtStartAndShownAtItsClip) {
	Engine::Canvas& canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
	Engine::RectTransform& rect = panel.AddComponent<Engine::RectTransform>();
	rect.SetParent(&canvas.transform(), false);
	Engine::SequencePlayer& player = Player(R"({"kind": "TweenTimelineClip", "start": 0.3, "length": 0.5,
	  "fields": {"m_AffectedTransform": "Target", "m_SetInitialValuesAtStart": true, "m_BooleanParameter": true,
	  "m_ScreenDirectionParameter": "Left"}})",
	                                        &panel);
	player.Play();
	EXPECT_FALSE(panel.activeSelf());
	m_Loop.Step(2);
	EXPECT_FALSE(panel.activeSelf());
	m_Loop.Step(2);
	EXPECT_TRUE(panel.activeSelf());
	m_Loop.Step(2);
	EXPECT_LT(rect.anchoredPosition().x, 0.0f) << "still sliding in from the left";
	m_Loop.Step(6);
	EXPECT_EQ(rect.anchoredPosition().x, 0.0f);
}

// Each clip carries one fault: no transform, no color property, no image, no UI rectangle, and an
// unknown type name. The first four fail while playing, the last already when the asset is read.
TEST_F(TweenClipTest, FaultsAreLoggedAndStartNoTween) {
	Engine::SceneObject& plain = Engine::SceneObject::Create("Plain");
	Engine::SequencePlayer& player = Player(R"(
	  {"kind": "TweenTimelineClip", "start": 0, "fields": {"m_AnimationType": "Scale"}},
	  {"kind": "TweenTimelineClip", "start": 0, "fields": {"m_AffectedTransform": "Target", "m_AnimationType": "Color",
	   "m_SetInitialValuesAtStart": true, "m_BooleanParameter": true}},
	  {"kind": "TweenTimelineClip", "start": 0, "fields": {"m_AffectedTransform": "Target", "m_AnimationType": "Fill"}},
	  {"kind": "TweenTimelineClip", "start": 0, "fields": {"m_AffectedTransform": "Target"}},
	  {"kind": "TweenTimelineClip", "name": "Odd", "start": 0, "fields": {"m_AnimationType": "Spin"}})",
	                                        &plain);
	// The counts below are checked before any step, because clips starting at 0 begin within Play.
	player.Play();
	EXPECT_EQ(m_Log.Count(Engine::LogType::Error, "[TweenTimeline] No affected transform specified"), 2)
	    << "at graph start and at clip begin";
	// Two entries, because this clip also sets initial values at the start of the graph and fails
	// there as well as at its begin. The Fill clip has no initial values and fails once.
	EXPECT_EQ(
	    m_Log.Count(Engine::LogType::Error, "[TweenTimelineSequence] Could not find a color property on object Plain"),
	    2);
	EXPECT_EQ(m_Log.Count(Engine::LogType::Error,
	                      "[TweenTimelineSequence] Could not find an image component on object Plain"),
	          1);
	EXPECT_EQ(m_Log.Count(Engine::LogType::Error, "[TweenTimeline] Invalid cast: Plain is no UI rectangle"), 1);
	EXPECT_EQ(m_Log.Count(Engine::LogType::Error, "[Sequence] Test: skipped clip \"Odd\" of track \"ui\": field "
	                                              "m_AnimationType: unknown value \"Spin\""),
	          1);
	// The missing "Odd" shows that the clip was dropped on reading. The last label comes from a
	// clip without a type, which shows the default.
	std::string labels;
	for (const Engine::SequenceClip& clip : player.m_Asset->m_Tracks[0]->m_Clips) {
		labels += clip.Name + " ";
	}
	EXPECT_EQ(labels, "Scale Color Fill TranslateOutOfScreen ");
	m_Loop.Step(3);
	EXPECT_EQ(player.state(), Engine::SequenceState::Finished) << "0.25 s clips";
}
TEST_F(TweenClipTest, CuesAreLabelledAndTheParticleCueClearsThenPlays) {
	Engine::SceneObject& sparks = Engine::SceneObject::Create("Sparks");
	Engine::ParticleSystem& effect = sparks.AddComponent<Engine::ParticleSystem>();
	// These particles exist before the sequence starts, so a drop in the count proves that the cue
	// cleared them.
	effect.Emit(5);
	Engine::SequencePlayer& player = Player(R"(
	  {"kind": "TweenTimelineAudioTriggerClip", "start": 0, "fields": {"m_AudioEvent": 4}},
	  {"kind": "TweenTimelineParticleTriggerClip", "start": 0.1, "fields": {"m_ParticleSystem": "Target"}},
	  {"kind": "TweenTimelineParticleTriggerClip", "name": "Bad", "start": 0, "fields": {"m_ClearBeforePlay": 1}})",
	                                        &sparks);
	const std::vector<Engine::SequenceClip>& clips = player.m_Asset->m_Tracks[0]->m_Clips;
	// The third clip is skipped because the number 1 is not accepted as a bool.
	ASSERT_EQ(clips.size(), 2u);
	player.Play();
	// Labels are set when the player builds its mixer, so the names are compared after Play.
	EXPECT_EQ(clips[0].Name + " " + clips[1].Name, "Audio Particle");
	EXPECT_EQ(effect.particleCount(), 5);
	// Goes past the particle cue at 0.1 s. The clip does not mention m_ClearBeforePlay, so its
	// clearing comes from the default.
	m_Loop.Step(2);
	EXPECT_LT(effect.particleCount(), 5) << "the five emitted before were cleared, a fresh cycle emits anew";
	EXPECT_TRUE(effect.isEmitting());
	EXPECT_EQ(m_Log.Count(Engine::LogType::Error, "[Sequence] Test: skipped clip \"Bad\" of track \"ui\": field "
	                                              "m_ClearBeforePlay: not a bool"),
	          1);
}
} // namespace
} // namespace Quennel::TweenSequence
