/*
 * Checks loading and playback of sequences by comparing hook calls as text. RecordingClip makes a
 * RecordingBehaviour, which appends one line per hook to s_Hooks; a test then moves the player by
 * frames or direct calls and compares the lines since the last TakeHooks. The track kind "Cue" and
 * the ended event write to the same list, so the order between all of them is tested too.
 */
#include "engine/animation/SequenceKinds.h"
#include "engine/animation/SequencePlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {
// Shared by all behaviours, because the player creates and owns them and the tests never hold one.
std::vector<std::string> s_Hooks;
// Counts constructions only; destroying a behaviour does not lower it.
int s_Behaviours = 0;

// Two decimals hide float rounding: 0.2f widened to double is slightly above 0.2 but still prints
// as "0.20".
std::string Time2(const double seconds) {
	char text[32];
	std::snprintf(text, sizeof text, "%.2f", seconds);
	return text;
}

// Writes every hook it gets as "<hook> <clip>[ <local time> <play|eval>]" and the object its "target" names.
class RecordingBehaviour : public SequenceClipBehaviour {
public:
	// The target may be null, when its name is not bound in the player's references.
	RecordingBehaviour(std::string name, const SceneObject* target) : m_Name(std::move(name)), m_Target(target) {
		++s_Behaviours;
	}
	void OnGraphStart() override {
		s_Hooks.push_back("graph " + m_Name + (m_Target != nullptr ? " on " + m_Target->name() : ""));
	}
	void OnClipBegin(const SequenceFrame& frame) override { Write("begin", frame); }
	void OnClipPause(const SequenceFrame& frame) override { Write("leave", frame); }

private:
	void Write(const std::string& hook, const SequenceFrame& frame) const {
		s_Hooks.push_back(hook + " " + m_Name + " " + Time2(frame.LocalTime) + "/" + Time2(frame.Length) +
		                  (frame.Playback ? " play" : " eval"));
	}
	std::string m_Name;
	const SceneObject* m_Target;
};

class RecordingClip : public SequenceClipAsset {
public:
	// The name comes from "fields", not from the clip, so the clip named "A" shows up in the hooks
	// as "a".
	void ReadFields(const Json& fields) override {
		m_Name = fields.GetString("name");
		m_Target = fields.GetString("target");
		// Lets a test make a clip fail after its asset was created and its times were accepted.
		if (fields.Contains("bad")) {
			throw std::invalid_argument("field bad: not allowed");
		}
	}
	[[nodiscard]] std::unique_ptr<SequenceClipBehaviour>
	CreateBehaviour(const SequenceReferences& references) const override {
		// The target is resolved when the graph is built, not when the JSON is read, so one asset
		// can serve players with different references.
		return std::make_unique<RecordingBehaviour>(m_Name, references.Resolve(m_Target));
	}
	// Used only when neither the JSON nor the track gives a length.
	[[nodiscard]] std::optional<double> OwnLength() const override { return 0.1; }

private:
	std::string m_Name;
	std::string m_Target;
};

// Takes only recording clips, 0.25 s unless told, and says when its mixer is built.
class CueTrack : public SequenceTrack {
public:
	// The kind name decides, not the class: "Other" also makes a RecordingClip and is still
	// refused.
	[[nodiscard]] bool AcceptsClipKind(const std::string_view kind) const override { return kind == "Recording"; }
	// Comes before the clip's own 0.1 s when the JSON has no length.
	[[nodiscard]] std::optional<double> DefaultClipLength() const override { return 0.25; }
	void OnMixerBuilt() override { s_Hooks.push_back("mixer " + m_Name); }
};

// The text must be valid JSON, as the parse result is dereferenced directly. "Intro" is the name
// that the expected log lines carry.
std::shared_ptr<SequenceAsset> Parse(const std::string& text) {
	auto asset = std::make_shared<SequenceAsset>();
	asset->Read(*Json::Parse(text), "Intro");
	return asset;
}

// Track "a": clip a over [0, 0.5), clip b over [0.5, 1.0); track "cues": a 0.1 s clip at 0.25.
constexpr const char* ASSET = R"({"tracks": [
  {"name": "a", "clips": [
    {"kind": "Recording", "name": "B", "start": 0.5, "length": 0.5, "fields": {"name": "b"}},
    {"kind": "Recording", "name": "A", "start": 0, "length": 0.5, "fields": {"name": "a", "target": "Panel"}}]},
  {"kind": "Cue", "name": "cues", "clips": [
    {"kind": "Recording", "name": "Tiny", "start": 0.25, "length": 0.1, "fields": {"name": "tiny"}}]}]})";

class SequenceTest : public ::testing::Test {
protected:
	// The kinds are registered before Parse, which would otherwise skip the clips and the cue
	// track. Registering them again for each test merely replaces the factories. Playing at start
	// is off, so each test chooses when playback begins.
	SequenceTest() {
		SequenceKinds::RegisterClip("Recording", [] { return std::make_unique<RecordingClip>(); });
		SequenceKinds::RegisterTrack("Cue", [] { return std::make_unique<CueTrack>(); });
		s_Hooks.clear();
		s_Behaviours = 0;
		SceneObject& object = SceneObject::Create("Director");
		m_Player = &object.AddComponent<SequencePlayer>();
		m_Player->m_PlayAtStart = false;
		m_Player->m_Asset = Parse(ASSET);
		m_Player->m_References.Set("Panel", SceneObject::Create("Panel"));
		m_Ended = m_Player->OnSequenceEnded.Subscribe([] { s_Hooks.push_back("ended"); });
	}

	// Empties the list as it returns it, so each comparison sees only the hooks since the one
	// before.
	std::vector<std::string> TakeHooks() { return std::exchange(s_Hooks, {}); }

	// Declared first, so the loop exists before the constructor body creates scene objects. Each
	// step advances 0.2 s.
	Testing::TestLoop m_Loop{0.2f};
	SequencePlayer* m_Player = nullptr;
	Subscription m_Ended;
};

TEST_F(SequenceTest, PlaysClipsInTrackAndStartOrderWithTheirLocalTimes) {
	m_Loop.Step();
	m_Player->Play();
	// The mixer line comes first because OnGraphStart waits until every track is built. Clip a
	// precedes b although the JSON lists B first, since loading sorts by start. Only a contains
	// time 0.
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"mixer cues", "graph a on Panel", "graph b", "graph tiny",
	                                                 "begin a 0.00/0.50 play"}));
	m_Loop.Step();
	EXPECT_TRUE(TakeHooks().empty()) << "0.2 s: inside a";
	m_Loop.Step();
	// Tiny ends at 0.35, before the new time 0.4, so both hooks report its full length.
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"begin tiny 0.10/0.10 play", "leave tiny 0.10/0.10 play"}))
	    << "the 0.1 s clip lies inside the step from 0.2 to 0.4";
	m_Loop.Step();
	// At 0.6 clip a is 0.6 s past its start, clamped to its length 0.5, and b is 0.1 s in.
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"leave a 0.50/0.50 play", "begin b 0.10/0.50 play"}));
	// The first step, to 0.8, stays inside b; the second reaches 1.0, where b and the sequence
	// end.
	m_Loop.Step(2);
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"leave b 0.50/0.50 play", "ended"}));
	EXPECT_EQ(m_Player->state(), SequenceState::Finished);
	m_Loop.Step();
	EXPECT_TRUE(TakeHooks().empty());

	// Every play after an end makes fresh behaviours.
	m_Player->Play();
	// Three clips built twice.
	EXPECT_EQ(s_Behaviours, 6);
	EXPECT_EQ(m_Player->time(), 0.0);
}

TEST_F(SequenceTest, OneLongFrameBeginsAndLeavesEveryClipItPassesInOrder) {
	// None of the clips starts at 0, so Play builds the graph but begins nothing.
	m_Player->m_Asset = Parse(R"({"tracks": [{"name": "short", "clips": [
	  {"kind": "Recording", "start": 0.05, "length": 0.05, "fields": {"name": "x"}},
	  {"kind": "Recording", "start": 0.1, "length": 0.05, "fields": {"name": "y"}},
	  {"kind": "Recording", "start": 0.2, "length": 0.1, "fields": {"name": "z"}}]}]})");
	m_Player->Play();
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"graph x", "graph y", "graph z"}));
	// One step from 0 to the duration 0.3 passes all three clips. Each is left before the next
	// begins, as the walk finishes one clip before moving on.
	m_Loop.SetDeltaTime(0.3f);
	m_Loop.Step();
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"begin x 0.05/0.05 play", "leave x 0.05/0.05 play",
	                                                 "begin y 0.05/0.05 play", "leave y 0.05/0.05 play",
	                                                 "begin z 0.10/0.10 play", "leave z 0.10/0.10 play", "ended"}));
}

TEST_F(SequenceTest, PauseResumeStopAndEvaluate) {
	m_Player->Play();
	m_Loop.Step();
	// Drops the lines from building the graph and beginning a, which another test covers.
	TakeHooks();
	m_Player->Pause();
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"leave a 0.20/0.50 play"}));
	m_Loop.Step(3);
	// The exact comparison holds because the time is 0 plus a single 0.2f widened to double, with
	// no rounding.
	EXPECT_EQ(m_Player->time(), 0.2f) << "a paused sequence holds its time";
	EXPECT_EQ(m_Player->state(), SequenceState::Paused);
	m_Player->Resume();
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"begin a 0.20/0.50 play"}));
	m_Player->Stop();
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"leave a 0.20/0.50 play", "ended"}));
	EXPECT_EQ(m_Player->state(), SequenceState::Stopped);
	// The player is already stopped, so this returns early and raises no second "ended".
	m_Player->Stop();
	m_Loop.Step();
	EXPECT_TRUE(TakeHooks().empty()) << "a stopped sequence neither advances nor ends again";

	// Stop dropped the graph, so Evaluate builds a new one first. At 0.6 only b is active, 0.1 s
	// in.
	m_Player->SetTime(0.6);
	m_Player->Evaluate();
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"mixer cues", "graph a on Panel", "graph b", "graph tiny",
	                                                 "begin b 0.10/0.50 eval"}));
	// The walk follows track order, not time, so a begins before b is left. Going back puts b at
	// 0.3 - 0.5 = -0.2, clamped to 0, and tiny at 0.3 - 0.25 = 0.05.
	m_Player->SetTime(0.3);
	m_Player->Evaluate();
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"begin a 0.30/0.50 eval", "leave b 0.00/0.50 eval",
	                                                 "begin tiny 0.05/0.10 eval"}));
	// The old instances go without a leave line for a or tiny, and the new ones begin only at the
	// next step.
	m_Player->RebuildGraph();
	EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"mixer cues", "graph a on Panel", "graph b", "graph tiny"}));
	EXPECT_EQ(m_Player->state(), SequenceState::Stopped);
}

// Reads the player's time in its own Update, being created after it.
class TimeReader : public Behaviour {
public:
	Handle<SequencePlayer> m_Player;
	std::vector<std::string> m_Seen;

protected:
	void Update() override { m_Seen.push_back(Time2(m_Player.Get()->time())); }
};

TEST_F(SequenceTest, PlaysAtStartAndAdvancesInTheUpdatePhase) {
	SceneObject& object = SceneObject::Create("Auto");
	// Kept inactive until the asset and the reader are in place, so that playing at start finds a
	// complete setup.
	object.SetActive(false);
	SequencePlayer& player = object.AddComponent<SequencePlayer>();
	player.m_Asset = m_Player->m_Asset;
	TimeReader& reader = object.AddComponent<TimeReader>();
	reader.m_Player = player;
	object.SetActive(true);
	// The first frame both plays from 0 and advances by 0.2, so no frame is lost at the start.
	m_Loop.Step(2);
	EXPECT_EQ(reader.m_Seen, (std::vector<std::string>{"0.20", "0.40"}))
	    << "played at its Start, the time moved before a later behaviour's Update of the same frame";
	EXPECT_EQ(player.state(), SequenceState::Playing);
}

TEST(SequenceAsset, LoadsTheRestAndNamesEachSkippedClip) {
	Testing::TestLoop loop;
	Testing::LogCapture log;
	// This test does without the fixture, so it registers the kinds itself.
	SequenceKinds::RegisterClip("Recording", [] { return std::make_unique<RecordingClip>(); });
	SequenceKinds::RegisterTrack("Cue", [] { return std::make_unique<CueTrack>(); });
	SequenceKinds::RegisterClip("Other", [] { return std::make_unique<RecordingClip>(); });
	// Each faulty entry fails for a different reason, and one good clip per track must survive
	// beside them. "lost" has no clips but is still reported, since its kind is unknown.
	const std::shared_ptr<SequenceAsset> asset = Parse(R"({"tracks": [
	  {"name": "plain", "clips": [
	    {"kind": "Nope", "name": "Unknown", "start": 0},
	    {"kind": "Recording", "name": "Bad", "start": 0, "fields": {"bad": 1}},
	    {"kind": "Recording", "name": "Negative", "start": -1},
	    {"kind": "Recording", "name": "Own length", "start": 1}]},
	  {"kind": "Cue", "name": "cues", "clips": [
	    {"kind": "Other", "name": "Refused", "start": 0},
	    {"kind": "Recording", "name": "Default length", "start": 2}]},
	  {"kind": "Gone", "name": "lost", "clips": []}]})");
	// "plain" has no kind and loads as a basic track; together with "cues" that makes two.
	ASSERT_EQ(asset->m_Tracks.size(), 2u);
	ASSERT_EQ(asset->m_Tracks[0]->m_Clips.size(), 1u);
	// No length in the JSON and none from the plain track, so the clip's own 0.1 applies.
	EXPECT_EQ(asset->m_Tracks[0]->m_Clips[0].Length, 0.1);
	ASSERT_EQ(asset->m_Tracks[1]->m_Clips.size(), 1u);
	// The same kind of clip gets 0.25 here, because the track's default comes first.
	EXPECT_EQ(asset->m_Tracks[1]->m_Clips[0].Length, 0.25);
	// 2 + 0.25 from the cue track outlasts 1 + 0.1 from the plain one.
	EXPECT_DOUBLE_EQ(asset->Duration(), 2.25);
	for (const char* line : {
	         R"([Sequence] Intro: skipped clip "Unknown" of track "plain": unknown clip kind "Nope")",
	         R"([Sequence] Intro: skipped clip "Bad" of track "plain": field bad: not allowed)",
	         R"([Sequence] Intro: skipped clip "Negative" of track "plain": field start: not a time)",
	         R"([Sequence] Intro: skipped clip "Refused" of track "cues": the track takes no clip of kind "Other")",
	         R"([Sequence] Intro: skipped track "lost": unknown track kind "Gone")",
	     }) {
		// Exactly one error for each skipped entry.
		EXPECT_EQ(log.Count(LogType::Error, line), 1) << line;
	}
}
} // namespace
} // namespace Engine
