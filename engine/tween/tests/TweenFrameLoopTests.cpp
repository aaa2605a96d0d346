/*
 * Runs tweens of the default manager inside the engine's frame loop, to check when in a frame they
 * advance and what time scale, an engine reset and throwing callbacks do to them. All the tests
 * share that one manager, so each creates a TestLoop before its tweens, and the end of that loop
 * resets the engine. Expected values follow from linear ease: frames times 0.1 s over the
 * duration.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {
// Writes down the tweened value as Update and LateUpdate see it, to place the tween phase between them.
class PhaseProbe final : public Behaviour {
public:
	// Must be set before the first step, since both update methods read through it unchecked.
	const float* Value = nullptr;
	std::vector<float> SeenInUpdate;
	std::vector<float> SeenInLateUpdate;

protected:
	void Update() override { SeenInUpdate.push_back(*Value); }
	void LateUpdate() override { SeenInLateUpdate.push_back(*Value); }
};

// The manager keeps the tween running even when the returned handle is dropped. The value is
// captured by reference and must outlive the stepping.
Tween LinearFloat(float& value, const float end, const float seconds) {
	return TweenManager::Default()
	    .To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, seconds)
	    .SetEase(Ease::Linear);
}

TEST(TweenFrameLoop, AdvancesInTheTweenPhaseFromTheFrameAfterItsCreation) {
	Testing::TestLoop loop{0.1f};
	float value = 0.0f;
	PhaseProbe& probe = SceneObject::Create("Probe").AddComponent<PhaseProbe>();
	probe.Value = &value;
	const Tween tween = LinearFloat(value, 1.0f, 0.4f);
	loop.Step(2);
	// Frame 1 is the first after creation: Update still sees the start, LateUpdate the first step.
	const std::vector<float> update{0.0f, 0.25f};
	// Each frame moves the value by 0.1 / 0.4 = 0.25, and what LateUpdate sees in one frame is
	// what Update sees in the next.
	const std::vector<float> late{0.25f, 0.5f};
	ASSERT_EQ(probe.SeenInUpdate.size(), 2u);
	for (std::size_t i = 0; i < 2; ++i) {
		EXPECT_NEAR(probe.SeenInUpdate[i], update[i], 1e-5f);
		EXPECT_NEAR(probe.SeenInLateUpdate[i], late[i], 1e-5f);
	}
	loop.Step(2);
	EXPECT_NEAR(value, 1.0f, 1e-5f);
	EXPECT_FALSE(tween.IsActive());
}

TEST(TweenFrameLoop, TimeScaleSlowsScaledTweensOnly) {
	Testing::TestLoop loop{0.1f};
	float scaled = 0.0f;
	float unscaled = 0.0f;
	LinearFloat(scaled, 1.0f, 1.0f);
	LinearFloat(unscaled, 1.0f, 1.0f).SetUpdate(true);
	// The scale applies to tweens that already exist: four frames give 4 x 0.05 = 0.2 s scaled and
	// 0.4 s unscaled.
	Time::SetTimeScale(0.5f);
	loop.Step(4);
	EXPECT_NEAR(scaled, 0.2f, 1e-5f);
	EXPECT_NEAR(unscaled, 0.4f, 1e-5f);
}

TEST(TweenFrameLoop, AnEngineResetKillsEveryTweenAndRewindsTheFrameCount) {
	float value = 0.0f;
	Tween tween;
	{
		// Leaving this block destroys the loop and so resets the engine. The tween handle and its
		// value are declared outside, so they can still be used afterwards.
		Testing::TestLoop loop{0.1f};
		tween = LinearFloat(value, 1.0f, 1.0f);
		loop.Step(5);
	}
	EXPECT_FALSE(tween.IsActive());
	EXPECT_EQ(TweenManager::Default().ActiveCount(), 0);
	// After the reset the clock counts from frame 1 again; a new tween must not wait for frame 6.
	Testing::TestLoop loop{0.1f};
	float fresh = 0.0f;
	LinearFloat(fresh, 1.0f, 1.0f);
	loop.Step();
	EXPECT_NEAR(fresh, 0.1f, 1e-5f);
}
} // namespace
} // namespace Engine

namespace Engine {
namespace {
// The throwing tween sits between two ordinary ones, so the checks show that an exception stops
// neither the tweens updated before it nor those after it.
TEST(TweenFrameLoop, AThrowingCallbackIsLoggedAndEveryTweenGoesOn) {
	Testing::TestLoop loop{0.1f};
	const Testing::LogCapture log;
	float before = 0.0f;
	float thrower = 0.0f;
	float after = 0.0f;
	LinearFloat(before, 1.0f, 0.2f);
	const Tween throwing =
	    LinearFloat(thrower, 1.0f, 0.2f).OnUpdate([] { throw std::runtime_error("update failed"); }).OnComplete([] {
		    throw std::runtime_error("complete failed");
	    });
	Tween killedLater = LinearFloat(after, 1.0f, 0.4f).OnKill([] { throw std::runtime_error("kill failed"); });
	loop.Step();
	EXPECT_NEAR(before, 0.5f, 1e-5f);
	EXPECT_NEAR(thrower, 0.5f, 1e-5f);
	EXPECT_NEAR(after, 0.25f, 1e-5f);
	loop.Step();
	// The throwing tween completes and goes like any other.
	EXPECT_NEAR(thrower, 1.0f, 1e-5f);
	EXPECT_FALSE(throwing.IsActive());
	// Two frames give two update errors: the frame that completes the tween still runs its update
	// callback before the tween goes.
	EXPECT_EQ(log.Count(LogType::Exception, "[Tween] callback: update failed"), 2);
	EXPECT_EQ(log.Count(LogType::Exception, "[Tween] callback: complete failed"), 1);
	// The exception from the kill callback is logged and does not reach the caller of Kill, and
	// the tween is removed all the same.
	killedLater.Kill();
	EXPECT_EQ(log.Count(LogType::Exception, "[Tween] callback: kill failed"), 1);
	EXPECT_EQ(TweenManager::Default().ActiveCount(), 0);
}
} // namespace
} // namespace Engine
