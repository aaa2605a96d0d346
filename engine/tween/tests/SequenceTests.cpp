/*
 * Builds sequences out of tweens, intervals and callbacks, steps them in frames of 0.25 s and
 * checks values and logged events at chosen times. The fixture's tests share one time line and
 * differ in how it loops; the others build their own to test placement, refusal and killing. With
 * linear ease, each expected value is the share of the tween's own span that has passed.
 */
#include "TweenTestLoop.h"

#include "engine/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {
using ::testing::ElementsAre;
using Testing::EventLog;
using Testing::TOLERANCE;
using Testing::TweenTestLoop;

// A over [0, 1], an interval to 1.5, a callback at 1.5, B over [1.5, 2]; frames of 0.25 s.
class SequenceFixture : public ::testing::Test {
protected:
	TweenTestLoop m_Loop{0.25f};
	float m_A = 0.0f;
	float m_B = 0.0f;
	EventLog m_Log;

	// Each append lands at the current end, so the length grows 1.0, 1.5, 1.5, 2.0: a callback
	// takes no time.
	Sequence Build() {
		Sequence sequence = m_Loop.Tweens().CreateSequence();
		sequence.Append(m_Loop.Float(m_A, 1.0f, 1.0f).SetEase(Ease::Linear));
		sequence.AppendInterval(0.5f);
		sequence.AppendCallback(m_Log.Record("callback"));
		sequence.Append(m_Loop.Float(m_B, 2.0f, 0.5f).SetEase(Ease::Linear));
		return sequence;
	}
};

TEST_F(SequenceFixture, IntervalsAndCallbacksFallInPlace) {
	Sequence sequence = Build();
	sequence.OnComplete(m_Log.Record("complete"));
	EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
	m_Loop.Step(2);
	EXPECT_NEAR(m_A, 0.5f, TOLERANCE);
	m_Loop.Step(3); // 1.25 s: inside the interval
	EXPECT_NEAR(m_A, 1.0f, TOLERANCE);
	EXPECT_FLOAT_EQ(m_B, 0.0f);
	EXPECT_TRUE(m_Log.Entries.empty());
	// B began at 1.5 s, so at 1.75 s it is halfway through its 0.5 s and stands at 1 of 2.
	m_Loop.Step(2); // 1.75 s
	EXPECT_THAT(m_Log.Entries, ElementsAre("callback"));
	EXPECT_NEAR(m_B, 1.0f, TOLERANCE);
	m_Loop.Step();
	EXPECT_NEAR(m_B, 2.0f, TOLERANCE);
	EXPECT_THAT(m_Log.Entries, ElementsAre("callback", "complete"));
	EXPECT_FALSE(sequence.IsActive());
	EXPECT_EQ(m_Loop.Tweens().ActiveCount(), 0);
}

TEST_F(SequenceFixture, RestartLoopsRewindAndRunEveryCallbackPerLoop) {
	Sequence sequence = Build();
	sequence.SetLoops(2);
	m_Loop.Step(9); // 2.25 s: a quarter into the second loop
	EXPECT_NEAR(m_A, 0.25f, TOLERANCE);
	// The rewind puts B back to its start value although the second loop has not reached B yet;
	// otherwise it would still hold 2.
	EXPECT_NEAR(m_B, 0.0f, TOLERANCE);
	m_Loop.Step(7);
	EXPECT_NEAR(m_B, 2.0f, TOLERANCE);
	EXPECT_THAT(m_Log.Entries, ElementsAre("callback", "callback"));
	EXPECT_FALSE(sequence.IsActive());
}

// The backward pass crosses the callback's time again, so the callback runs once in each
// direction. After 4 s both values are back at their starts.
TEST_F(SequenceFixture, YoyoLoopsPlayTheTimeLineBackwards) {
	Sequence sequence = Build();
	sequence.SetLoops(2, LoopType::Yoyo);
	m_Loop.Step(9); // 2.25 s: the backward pass is at 1.75
	EXPECT_NEAR(m_B, 1.0f, TOLERANCE);
	EXPECT_NEAR(m_A, 1.0f, TOLERANCE);
	m_Loop.Step(7);
	EXPECT_NEAR(m_A, 0.0f, TOLERANCE);
	EXPECT_NEAR(m_B, 0.0f, TOLERANCE);
	EXPECT_THAT(m_Log.Entries, ElementsAre("callback", "callback"));
}

// Join starts b together with the tween appended last, at 0. Insert puts c over [0.5, 1.5], which
// stretches the sequence beyond a's end. At 0.75 s, b is finished and c is 0.25 s in.
TEST(Sequence, JoinAndInsertPlaceTweensInParallel) {
	TweenTestLoop loop{0.25f};
	float a = 0.0f;
	float b = 0.0f;
	float c = 0.0f;
	Sequence sequence = loop.Tweens().CreateSequence();
	sequence.Append(loop.Float(a, 1.0f, 1.0f).SetEase(Ease::Linear));
	sequence.Join(loop.Float(b, 1.0f, 0.5f).SetEase(Ease::Linear));
	sequence.Insert(0.5f, loop.Float(c, 1.0f, 1.0f).SetEase(Ease::Linear));
	EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
	loop.Step(3);
	EXPECT_NEAR(a, 0.75f, TOLERANCE);
	EXPECT_NEAR(b, 1.0f, TOLERANCE);
	EXPECT_NEAR(c, 0.25f, TOLERANCE);
}

// The tween reads its start when the sequence first reaches it, not when it is appended, so it
// sees what the callback wrote in the same frame.
TEST(Sequence, ACallbackAtTheStartRunsBeforeTheFirstTweenReadsItsStart) {
	TweenTestLoop loop{0.25f};
	float value = 5.0f;
	Sequence sequence = loop.Tweens().CreateSequence();
	sequence.AppendCallback([&value] { value = -3.0f; });
	sequence.Append(loop.Float(value, 1.0f, 1.0f).SetEase(Ease::Linear));
	loop.Step();
	EXPECT_NEAR(value, -2.0f, TOLERANCE); // from -3 to 1, a quarter of the way
}

TEST(Sequence, RefusesTweensThatCannotJoin) {
	Testing::LogCapture log;
	TweenTestLoop loop{0.25f};
	float value = 0.0f;
	Tween started = loop.Float(value, 1.0f, 1.0f);
	// One frame is enough to make the tween count as started, and a sequence no longer takes it.
	loop.Step();
	Sequence sequence = loop.Tweens().CreateSequence();
	sequence.Append(started);
	sequence.Append(Tween{});
	// Neither the started tween nor the empty handle adds any length; each gives one warning, and
	// the started one plays on by itself.
	EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[Tween]"), 2);
	EXPECT_TRUE(started.IsPlaying());
}

TEST(Sequence, KillingASequenceKillsItsTweensAndATweenLoopingForeverPlaysOnceInside) {
	TweenTestLoop loop{0.25f};
	float value = 0.0f;
	Tween inner = loop.Float(value, 1.0f, 1.0f).SetLoops(-1);
	Sequence sequence = loop.Tweens().CreateSequence();
	sequence.Append(inner);
	// An endless tween counts as a single pass here, as the sequence could have no finite length
	// otherwise.
	EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
	// The appended tween now belongs to the sequence, so only the sequence is counted as active.
	EXPECT_EQ(loop.Tweens().ActiveCount(), 1);
	loop.Step();
	sequence.Kill();
	EXPECT_FALSE(inner.IsActive());
}
} // namespace
} // namespace Engine
