/*
 * Steps a tween manager by hand and checks single tweens: timing, control through handles, ids and
 * targets, loops, easing, callbacks and value types. Each test makes its own loop, so no tween
 * carries over from one test to the next. Values are compared at frame boundaries with results
 * worked out from the elapsed share of the duration, and an event log shows which callbacks ran
 * and in what order.
 */
#include "TweenTestLoop.h"

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {
using ::testing::ElementsAre;
using Testing::EventLog;
using Testing::TOLERANCE;
using Testing::TweenTestLoop;

TEST(TweenTiming, FirstAdvancesInTheNextFrameAndCompletesOnTime) {
	TweenTestLoop loop{0.25f};
	float value = 0.0f;
	EventLog log;
	Tween tween = loop.Float(value, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete(log.Record("complete"));
	// Update is called without BeginFrame, so the manager is still in frame 0, where the tween was
	// made, and must not move it. The first Step begins frame 1.
	loop.Tweens().Update(0.25f, 0.25f); // the frame it was made in
	EXPECT_FLOAT_EQ(value, 0.0f);
	const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
	for (const float e : expected) {
		loop.Step();
		EXPECT_NEAR(value, e, TOLERANCE);
	}
	EXPECT_THAT(log.Entries, ElementsAre("complete"));
	EXPECT_FALSE(tween.IsActive());
	// One more frame shows that completion is reported once and not again.
	loop.Step();
	EXPECT_THAT(log.Entries, ElementsAre("complete"));
}

TEST(TweenTiming, DefaultEaseIsOutQuad) {
	TweenTestLoop loop{0.5f};
	float value = 0.0f;
	(void)loop.Float(value, 8.0f, 1.0f);
	loop.Step();
	EXPECT_NEAR(value, 6.0f, TOLERANCE); // 8 x (1 - 0.5^2)
}

// The 0.2 s frames do not divide the 0.5 s delay, so the third frame ends 0.1 s past it. That rest
// must move the value to 1 at once; four more frames add 0.8 s and give 9.
TEST(TweenTiming, DelayWaitsAndItsLeftoverCountsAndStartFiresOnce) {
	TweenTestLoop loop{0.2f};
	float value = 0.0f;
	EventLog log;
	(void)loop.Float(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(log.Record("start"));
	loop.Step(2);
	EXPECT_FLOAT_EQ(value, 0.0f);
	EXPECT_TRUE(log.Entries.empty());
	loop.Step(); // 0.6 s: 0.1 s past the delay
	EXPECT_NEAR(value, 1.0f, TOLERANCE);
	loop.Step(4);
	EXPECT_NEAR(value, 9.0f, TOLERANCE);
	EXPECT_THAT(log.Entries, ElementsAre("start"));
}

TEST(TweenTiming, CompletionsRunInCreationOrderAndTheLastCompletionCallbackWins) {
	TweenTestLoop loop{0.5f};
	float a = 0.0f;
	float b = 0.0f;
	EventLog log;
	(void)loop.Float(a, 1.0f, 0.5f).OnComplete(log.Record("first"));
	Tween second = loop.Float(b, 1.0f, 0.5f).OnComplete(log.Record("replaced"));
	// A second OnComplete replaces the first callback instead of adding to it, so "replaced" never
	// reaches the log.
	second.OnComplete(log.Record("second"));
	loop.Step();
	EXPECT_THAT(log.Entries, ElementsAre("first", "second"));
}

TEST(TweenTiming, UnscaledTweensIgnoreTheTimeScale) {
	TweenTestLoop loop{0.25f};
	float scaled = 0.0f;
	float unscaled = 0.0f;
	(void)loop.Float(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
	(void)loop.Float(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
	// Each frame gives 0.125 s of scaled and 0.25 s of unscaled time.
	loop.Step(2, 0.5f);
	EXPECT_NEAR(scaled, 0.25f, TOLERANCE);
	EXPECT_NEAR(unscaled, 0.5f, TOLERANCE);
}

TEST(TweenControl, KillByIdMidWayStopsAtOnceWithoutCompleting) {
	TweenTestLoop loop{0.25f};
	float value = 0.0f;
	float other = 0.0f;
	EventLog log;
	Tween tween = loop.Float(value, 10.0f, 1.0f)
	                  .SetEase(Ease::Linear)
	                  .SetId("Follower_7")
	                  .OnComplete(log.Record("complete"))
	                  .OnKill(log.Record("kill"));
	(void)loop.Float(other, 1.0f, 1.0f).SetId("Follower_8");
	loop.Step(2);
	EXPECT_TRUE(loop.Tweens().IsTweening("Follower_7"));
	EXPECT_EQ(loop.Tweens().Kill("Follower_7"), 1);
	EXPECT_FALSE(tween.IsActive());
	EXPECT_FALSE(loop.Tweens().IsTweening("Follower_7"));
	EXPECT_TRUE(loop.Tweens().IsTweening("Follower_8"));
	// These frames would carry a living tween to 10 and log "complete"; the value stays at the 5
	// it had when killed.
	loop.Step(4);
	EXPECT_NEAR(value, 5.0f, TOLERANCE);
	EXPECT_THAT(log.Entries, ElementsAre("kill"));
	// Kill returns how many tweens it ended, and none with this id is left.
	EXPECT_EQ(loop.Tweens().Kill("Follower_7"), 0);
}

// Completing first writes the end value and runs the completion callback, and only then the kill
// callback. The target is given an id but an empty alive check, which does not stop the tween from
// running.
TEST(TweenControl, KillWithCompleteJumpsToTheEndFirst) {
	TweenTestLoop loop{0.25f};
	float value = 0.0f;
	EventLog log;
	(void)loop.Float(value, 10.0f, 1.0f)
	    .SetTarget({42, {}})
	    .OnComplete(log.Record("complete"))
	    .OnKill(log.Record("kill"));
	loop.Step();
	EXPECT_EQ(loop.Tweens().KillTarget(42, true), 1);
	EXPECT_FLOAT_EQ(value, 10.0f);
	EXPECT_THAT(log.Entries, ElementsAre("complete", "kill"));
}

TEST(TweenControl, PausePlayAndCompleteByHandle) {
	TweenTestLoop loop{0.25f};
	float value = 0.0f;
	Tween tween = loop.Float(value, 4.0f, 1.0f).SetEase(Ease::Linear);
	loop.Step();
	tween.Pause();
	EXPECT_FALSE(tween.IsPlaying());
	// Paused frames do not count towards the elapsed time: after Play the value goes on from 1 to
	// 2 without a jump.
	loop.Step(3);
	EXPECT_NEAR(value, 1.0f, TOLERANCE);
	tween.Play();
	loop.Step();
	EXPECT_NEAR(value, 2.0f, TOLERANCE);
	tween.Complete();
	EXPECT_FLOAT_EQ(value, 4.0f);
	EXPECT_FALSE(tween.IsActive());
	// A dead handle is harmless.
	tween.SetEase(Ease::InBack).Kill();
	tween.Complete();
}

// With endless loops there is no end to jump to, so Complete leaves the tween playing.
TEST(TweenControl, AnEndlessTweenCannotBeCompleted) {
	TweenTestLoop loop{0.25f};
	float value = 0.0f;
	Tween tween = loop.Float(value, 1.0f, 1.0f).SetLoops(-1);
	loop.Step();
	tween.Complete();
	EXPECT_TRUE(tween.IsPlaying());
	loop.Step(40);
	EXPECT_TRUE(tween.IsActive());
}

// The tween finishes in the first frame and must survive the two after it: still active, so the
// handle stays usable, but no longer playing.
TEST(TweenControl, KeptAfterCompletionWithoutAutoKill) {
	TweenTestLoop loop{0.5f};
	float value = 0.0f;
	Tween tween = loop.Float(value, 1.0f, 0.5f).SetAutoKill(false);
	loop.Step(3);
	EXPECT_TRUE(tween.IsActive());
	EXPECT_TRUE(tween.IsComplete());
	EXPECT_FALSE(tween.IsPlaying());
}

TEST(TweenLoops, RestartYoyoAndIncrementalLoops) {
	const struct Case {
		const char* Name;
		LoopType Type;
		float At1_5;
		// At 1.5 s restart and yoyo both stand at 5. Only a quarter second later do they part, to
		// 7.5 going up and 2.5 coming back.
		float At1_75;
		float End;
	} cases[] = {
	    {"restart", LoopType::Restart, 5.0f, 7.5f, 10.0f},
	    {"yoyo", LoopType::Yoyo, 5.0f, 2.5f, 0.0f},
	    {"incremental", LoopType::Incremental, 15.0f, 17.5f, 20.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TweenTestLoop loop{0.25f};
		float value = 0.0f;
		(void)loop.Float(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.Type);
		loop.Step(6);
		EXPECT_NEAR(value, c.At1_5, TOLERANCE);
		loop.Step();
		EXPECT_NEAR(value, c.At1_75, TOLERANCE);
		loop.Step();
		EXPECT_NEAR(value, c.End, TOLERANCE);
		EXPECT_EQ(loop.Tweens().ActiveCount(), 0);
	}
}

// The setter counts its calls, so a write to a dead target would show. Unlike an explicit kill,
// this end runs no callback at all, not even OnKill.
TEST(TweenTarget, ADestroyedTargetKillsTheTweenWithoutTouchingIt) {
	TweenTestLoop loop{0.25f};
	bool alive = true;
	int writes = 0;
	EventLog log;
	Tween tween = loop.Tweens()
	                  .To<float>([] { return 0.0f; }, [&](const float&) { ++writes; }, 1.0f, 1.0f)
	                  .SetTarget({7, [&alive] { return alive; }})
	                  .OnComplete(log.Record("complete"))
	                  .OnKill(log.Record("kill"));
	loop.Step();
	EXPECT_EQ(writes, 1);
	alive = false;
	loop.Step(5);
	EXPECT_EQ(writes, 1);
	EXPECT_FALSE(tween.IsActive());
	EXPECT_TRUE(log.Entries.empty());
}

TEST(TweenEase, CurveAndStartValue) {
	TweenTestLoop loop{0.25f};
	float curved = 0.0f;
	float from = 0.0f;
	// Eased by 3s^2 - 2s^3 over two seconds of curve time: the key times scale to the tween's duration.
	(void)loop.Float(curved, 10.0f, 1.0f).SetEase(AnimationCurve::EaseInOut(0, 0, 2, 1));
	(void)loop.Float(from, 0.0f, 1.0f).SetEase(Ease::Linear).ChangeStartValue(4.0f);
	loop.Step();
	// A quarter of the duration is s = 0.25: 3 x 0.0625 - 2 x 0.015625 = 0.15625, times 10.
	EXPECT_NEAR(curved, 1.5625f, TOLERANCE);
	// The given start of 4 replaces the variable's own 0, so a quarter of the way down to 0 is 3.
	EXPECT_NEAR(from, 3.0f, TOLERANCE);
}

TEST(TweenCallbacks, KillingAndCreatingFromCallbacksIsSafe) {
	TweenTestLoop loop{0.25f};
	float value = 0.0f;
	float later = 0.0f;
	// Declared before it is assigned so that the callback can capture it by reference; the
	// callback first runs in Step, when the handle is already set.
	Tween self;
	self = loop.Float(value, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
		self.Kill();
		(void)loop.Float(later, 1.0f, 0.25f).SetEase(Ease::Linear);
	});
	loop.Step();
	// The frame's value is written before OnUpdate runs, so the kill leaves 0.25 in place.
	EXPECT_NEAR(value, 0.25f, TOLERANCE);
	EXPECT_FALSE(self.IsActive());
	EXPECT_FLOAT_EQ(later, 0.0f); // made during this frame's update: waits for the next frame
	loop.Step();
	EXPECT_FLOAT_EQ(later, 1.0f);
}
// Each component runs from its own start: y begins at its end value and stays at 2, while z goes
// from -4 to -3. The colour lasts only 0.5 s, so the same frame takes it halfway.
TEST(TweenValues, VectorsAndColoursTweenComponentWise) {
	TweenTestLoop loop{0.25f};
	Vector3 position{0, 2, -4};
	Color colour{1, 0, 0, 1};
	(void)loop.Tweens()
	    .To<Vector3>([&] { return position; }, [&](const Vector3& v) { position = v; }, {4, 2, 0}, 1.0f)
	    .SetEase(Ease::Linear);
	(void)loop.Tweens()
	    .To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; }, {0, 0, 1, 0}, 0.5f)
	    .SetEase(Ease::Linear);
	loop.Step();
	EXPECT_NEAR(position.x, 1.0f, TOLERANCE);
	EXPECT_NEAR(position.y, 2.0f, TOLERANCE);
	EXPECT_NEAR(position.z, -3.0f, TOLERANCE);
	EXPECT_NEAR(colour.r, 0.5f, TOLERANCE);
	EXPECT_NEAR(colour.b, 0.5f, TOLERANCE);
	EXPECT_NEAR(colour.a, 0.5f, TOLERANCE);
}
} // namespace
} // namespace Engine
