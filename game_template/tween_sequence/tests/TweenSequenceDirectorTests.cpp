/*
 * Tests how sequence directors share one input lock and one stored event system, and which clips
 * the tween track accepts. Sequences are built from JSON around a clip that merely takes time, and
 * a loop of 0.1 s steps makes their ends predictable. The lock count and the stored event system
 * are static, so the fixture resets them before each test and releases the control lock
 * afterwards. The last test works without the fixture and checks how faulty asset input is
 * reported.
 */
#include "game_template/tween_sequence/TweenSequenceDirector.h"
#include "game_template/tween_sequence/TweenTimelineAsset.h"
#include "game_template/tween_sequence/TweenTimelineTrack.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/animation/SequenceKinds.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Quennel::TweenSequence {
namespace {
using Tarvo::Controls::ControlManager;

// Its behaviour is the plain engine base class, so a sequence made of it passes time without
// touching the scene.
class WaitClip : public Engine::SequenceClipAsset {
public:
	[[nodiscard]] std::unique_ptr<Engine::SequenceClipBehaviour>
	CreateBehaviour(const Engine::SequenceReferences& /*references*/) const override {
		return std::make_unique<Engine::SequenceClipBehaviour>();
	}
};

// Builds an asset with one "Wait" clip starting at 0, so length is also the duration of the whole
// sequence. The track names no kind and takes the "Wait" clip, which a TweenTimelineTrack would
// refuse.
std::shared_ptr<TweenTimelineAsset> Asset(const double length, const bool disableInput) {
	auto asset = std::make_shared<TweenTimelineAsset>();
	asset->Read(*Engine::Json::Parse(std::string(R"({"ShouldDisableInput": )") + (disableInput ? "true" : "false") +
	                                 R"(, "tracks": [{"clips": [{"kind": "Wait", "start": 0, "length": )" +
	                                 std::to_string(length) + "}]}]}"),
	            "Test");
	return asset;
}

class DirectorTest : public ::testing::Test {
protected:
	DirectorTest() {
		Engine::SequenceKinds::RegisterClip("Wait", [] { return std::make_unique<WaitClip>(); });
		// Static state outlives a test, so a count or event system left by an earlier one would
		// spoil the expectations below.
		TweenSequenceDirector::s_InputLock = 0;
		TweenSequenceDirector::s_MainEventSystem = nullptr;
		m_EventSystem = &Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
		// The subscription is kept in a member because the callback captures this and must not
		// outlive the fixture.
		m_Completed = TweenSequenceDirector::OnSequenceCompleted.Subscribe([this] { ++m_CompletedCount; });
	}
	// The control manager is a singleton, so a lock still held when a test fails halfway would
	// otherwise reach the next test.
	~DirectorTest() override { ControlManager::Instance().ReleaseLock(TweenSequenceDirector::INPUT_LOCK); }

	// The player gets its asset before the director is added beside it. The first test expects
	// m_PlayAtStart to be off as soon as this returns.
	static TweenSequenceDirector& Director(const std::string& name, std::shared_ptr<TweenTimelineAsset> asset) {
		Engine::SceneObject& object = Engine::SceneObject::Create(name);
		Engine::SequencePlayer& player = object.AddComponent<Engine::SequencePlayer>();
		player.m_Asset = std::move(asset);
		return object.AddComponent<TweenSequenceDirector>();
	}
	static bool Locked() { return ControlManager::Instance().Locked(); }

	Engine::Testing::TestLoop m_Loop{0.1f};
	Engine::EventSystem* m_EventSystem = nullptr;
	int m_CompletedCount = 0;
	Engine::Subscription m_Completed;
};

// The lock is counted: 1 after the first Play, 2 after the second, then 1 and 0 as the sequences
// end. Controls stay locked while the count is above 0.
TEST_F(DirectorTest, OverlappingBlockingSequencesHoldTheLockUntilTheLastEnds) {
	TweenSequenceDirector& first = Director("First", Asset(0.5, true));
	TweenSequenceDirector& second = Director("Second", Asset(1.0, true));
	EXPECT_FALSE(first.GetComponent<Engine::SequencePlayer>()->m_PlayAtStart) << "the director plays it";
	m_Loop.Step();
	first.Play();
	EXPECT_TRUE(Locked()) << "the lock is immediate";
	EXPECT_TRUE(m_EventSystem->enabled()) << "the event system goes off a frame later";
	m_Loop.Step();
	EXPECT_FALSE(m_EventSystem->enabled());
	second.Play();
	EXPECT_EQ(TweenSequenceDirector::s_InputLock, 2);
	// One step has already run for the first sequence, so four more bring it to 0.5 s, its end,
	// while the second stands at 0.4 s.
	m_Loop.Step(4);
	EXPECT_EQ(m_CompletedCount, 1) << "the first ended at 0.5 s";
	EXPECT_EQ(TweenSequenceDirector::s_InputLock, 1);
	EXPECT_TRUE(Locked());
	// Six more steps take the second sequence from 0.4 s to its end at 1.0 s.
	m_Loop.Step(6);
	EXPECT_EQ(m_CompletedCount, 2);
	EXPECT_EQ(TweenSequenceDirector::s_InputLock, 0);
	EXPECT_FALSE(Locked());
	EXPECT_FALSE(m_EventSystem->enabled()) << "back a frame after the end";
	m_Loop.Step();
	EXPECT_TRUE(m_EventSystem->enabled());
}

// Covers two ways to end: a blocking sequence cut short by Stop, which still holds the lock until
// the next step, and a sequence that never takes the lock.
TEST_F(DirectorTest, StopEndsAtTheNextStepAndANonBlockingEndAtZeroSwitchesTheStoredSystemOn) {
	TweenSequenceDirector& blocking = Director("Blocking", Asset(1.0, true));
	TweenSequenceDirector& plain = Director("Plain", Asset(0.2, false));
	blocking.Play();
	m_Loop.Step();
	blocking.Stop();
	EXPECT_TRUE(Locked());
	m_Loop.Step();
	EXPECT_EQ(m_CompletedCount, 1);
	EXPECT_FALSE(Locked());
	m_Loop.Step();
	EXPECT_TRUE(m_EventSystem->enabled());

	// Switched off by hand so that its return can be credited to the plain sequence. The director
	// still knows this system from the blocking sequence before.
	m_EventSystem->SetEnabled(false);
	plain.Play();
	EXPECT_EQ(TweenSequenceDirector::s_InputLock, 0);
	EXPECT_FALSE(Locked());
	// Two steps play the 0.2 s, and the third is the frame after which the event system comes
	// back.
	m_Loop.Step(3);
	EXPECT_EQ(m_CompletedCount, 2);
	EXPECT_TRUE(m_EventSystem->enabled()) << "the stored system comes back a frame after a plain end at 0";
}

TEST_F(DirectorTest, ASequenceStartingWhileTheStoredSystemIsOffKeepsIt) {
	TweenSequenceDirector& director = Director("Director", Asset(0.2, true));
	// Sets up the state a running or just finished sequence leaves behind: the system is stored
	// but disabled. Play must not lose the stored one, or nothing could switch it on again.
	TweenSequenceDirector::s_MainEventSystem = m_EventSystem;
	m_EventSystem->SetEnabled(false);
	director.Play();
	EXPECT_EQ(TweenSequenceDirector::s_MainEventSystem.Get(), m_EventSystem);
	m_Loop.Step(4);
	EXPECT_FALSE(Locked());
	EXPECT_TRUE(m_EventSystem->enabled());
}

// Both passes need the count back at 0 when they finish, since the fixture resets it only once for
// the whole test.
TEST_F(DirectorTest, ADirectorDisabledOrDestroyedMidSequenceGivesItsShareBack) {
	for (const bool destroy : {false, true}) {
		SCOPED_TRACE(destroy ? "destroyed" : "disabled");
		TweenSequenceDirector& other = Director("Other", Asset(1.0, true));
		TweenSequenceDirector& director = Director("Director", Asset(1.0, true));
		other.Play();
		director.Play();
		// The event system goes off a frame after Play, so two steps get past that point, and both
		// sequences are still far from their 1 s end.
		m_Loop.Step(2);
		if (destroy) {
			Engine::Object::DestroyImmediate(&director.sceneObject());
		} else {
			director.SetEnabled(false);
		}
		EXPECT_EQ(TweenSequenceDirector::s_InputLock, 1);
		// Destroying the second holder brings the count from 1 to 0, which must free the controls
		// and the event system without another step.
		Engine::Object::DestroyImmediate(&other.sceneObject());
		EXPECT_EQ(TweenSequenceDirector::s_InputLock, 0);
		EXPECT_FALSE(Locked());
		EXPECT_TRUE(m_EventSystem->enabled()) << "at once: the director cannot wait a frame";
	}
}

TEST(TweenTimelineTrack, TakesTheTemplatesClipKindsOnlyAt0_25SecondsAndLabelsThem) {
	Engine::Testing::TestLoop loop;
	Engine::Testing::LogCapture log;
	Engine::SequenceKinds::RegisterTrack(std::string(TweenTimelineTrack::KIND),
	                                     [] { return std::make_unique<TweenTimelineTrack>(); });
	Engine::SequenceKinds::RegisterClip("Wait", [] { return std::make_unique<WaitClip>(); });
	// A kind the track takes, made by a factory of another class.
	Engine::SequenceKinds::RegisterClip("TweenTimelineClip", [] { return std::make_unique<WaitClip>(); });
	// Three things are probed in one asset: a bool field holding 3, a clip of a refused kind, and
	// clips without a length, which get 0.25 s. The faults are logged and reading continues.
	TweenTimelineAsset asset;
	asset.Read(*Engine::Json::Parse(R"({"ShouldDisableInput": 3, "tracks": [{"kind": "TweenTimelineTrack",
	  "name": "ui", "clips": [{"kind": "Wait", "name": "Other"}, {"kind": "TweenTimelineClip", "name": "Own"}]}]})"),
	           "Intro");
	EXPECT_TRUE(asset.ShouldDisableInput) << "a bad field keeps its default";
	ASSERT_EQ(asset.m_Tracks.at(0)->m_Clips.size(), 1u);
	EXPECT_EQ(asset.m_Tracks[0]->m_Clips[0].Length, 0.25);
	// Called directly, so labelling is tested without a player. "Own" passed the kind check but is
	// a WaitClip, so the cast fails and its name appears in the error.
	asset.m_Tracks[0]->OnMixerBuilt();
	EXPECT_EQ(log.Count(Engine::LogType::Error,
	                    "[TweenTimeline] Invalid cast: the clip \"Own\" of track \"ui\" is no tween timeline clip"),
	          1);
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[Sequence] Intro: skipped the asset's fields: field "
	                                            "ShouldDisableInput: not a bool"),
	          1);
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[Sequence] Intro: skipped clip \"Other\" of track \"ui\": the track "
	                                            "takes no clip of kind \"Wait\""),
	          1);
}
} // namespace
} // namespace Quennel::TweenSequence
