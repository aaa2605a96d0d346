/*
 * Tests the timing of the scale components: TweenAppear, TweenPunchScale and ButtonAnimation. Each
 * test sets its component up on an inactive object, activates it, then steps fixed frames and
 * samples the x scale. The expected values follow from counting frames, so changing the frame
 * length or a delay shifts which sample shows what.
 */
#include "game_template/ui_components/ButtonAnimation.h"
#include "game_template/ui_components/TweenAppear.h"
#include "game_template/ui_components/TweenPunchScale.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using Engine::Vector3;

// Each step advances 0.05 s.
class TweenComponentTest : public ::testing::Test {
protected:
	Engine::Testing::TestLoop m_Loop{0.05f};
};

TEST_F(TweenComponentTest, AppearStartsFromZeroAfterItsDelayAndOvershoots) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Panel");
	// Enabling starts the tween, so the settings have to be in place before the object becomes
	// active.
	object.SetActive(false);
	auto& appear = object.AddComponent<Quennel::Animation::TweenWidgets::TweenAppear>();
	Quennel::Animation::TweenWidgets::TweenAppear::Settings settings;
	settings.StartScale = Vector3::zero;
	settings.Delay = 0.2f;
	appear.SetSettings(settings);
	object.SetActive(true);
	// No frame has run yet: the start scale is applied during activation itself.
	EXPECT_EQ(object.transform().localScale().x, 0.0f);
	m_Loop.Step(4);
	EXPECT_EQ(object.transform().localScale().x, 0.0f) << "still in its delay at 0.2 s";
	float largest = 0.0f;
	// 14 frames are 0.7 s, enough for the default 0.6 s tween to finish.
	for (int frame = 0; frame < 14; ++frame) {
		m_Loop.Step();
		largest = std::max(largest, object.transform().localScale().x);
	}
	// The largest value is tracked over all frames because the final scale alone would not show
	// the overshoot.
	EXPECT_GT(largest, 1.02f) << "out-back overshoots";
	EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenComponentTest, LoopingPunchRunsUntilStopped) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Icon");
	object.SetActive(false);
	auto& punch = object.AddComponent<Quennel::Animation::TweenWidgets::TweenPunchScale>();
	Quennel::Animation::TweenWidgets::TweenPunchScale::Settings settings;
	settings.XPunchValue = 0.5f;
	settings.YPunchValue = 0.5f;
	settings.ZPunchValue = 0.5f;
	settings.LaunchAtStart = true;
	settings.Loop = true;
	// Off the 0.05 s frame grid, so the frames do not all land on the wave's nodes.
	settings.Duration = 0.37f;
	// Counted from the start of a punch, so the launch at 0.05 s is followed by one at 2.05 s.
	settings.DelayBetweenAnimation = 2.0f;
	settings.Elasticity = 1.0f;
	punch.SetSettings(settings);
	object.SetActive(true);
	const auto scale = [&object] { return object.transform().localScale().x; };
	// The largest swing away from 1 over the next frames.
	const auto swing = [this, &scale](const int frames) {
		float largest = 0.0f;
		for (int frame = 0; frame < frames; ++frame) {
			m_Loop.Step();
			// The absolute distance counts swings below 1 as well as above it.
			largest = std::max(largest, std::abs(scale() - 1.0f));
		}
		return largest;
	};
	// Launched at 0.05 s and restarted at 0.1 s by the second arming, punching until 0.47 s, again from 2.05 s.
	EXPECT_GT(swing(10), 0.05f) << "punching";
	(void)swing(2);
	// Runs from 0.6 s to 1.5 s, clear of both punches.
	EXPECT_LT(swing(18), 1e-4f) << "between punches";
	// Runs from 1.5 s to 2.3 s and so takes in the launch at 2.05 s.
	EXPECT_GT(swing(16), 0.05f) << "punching again after the delay";

	punch.PunchStop();
	// Stopping kills the tween where it is and does not restore the scale, so the comparison is
	// with this value and not with 1.
	const float stoppedAt = scale();
	// 80 frames are 4 s, twice the loop delay, so a surviving loop would show.
	m_Loop.Step(80);
	EXPECT_EQ(scale(), stoppedAt) << "the running punch is killed and none follows";
}

TEST_F(TweenComponentTest, ButtonBumpsTwiceThenRestsAtItsStartScale) {
	Engine::SceneObject& button = Engine::SceneObject::Create("Play");
	button.SetActive(false);
	auto& animation = button.AddComponent<Quennel::UI::ButtonAnimation::ButtonAnimation>();
	Quennel::UI::ButtonAnimation::ButtonAnimation::Settings settings;
	settings.ButtonBumpScaleFactor = 1.5f;
	settings.ButtonBumpTiming = 0.1f;
	animation.SetSettings(settings);
	button.SetActive(true);
	// Scheduled at 0 s, played at 0.05 s: bumps peak at 0.15 s and 0.35 s and rest at 0.25 s and 0.45 s.
	std::vector<float> scales;
	for (int frame = 0; frame < 10; ++frame) {
		m_Loop.Step();
		// Entry i is taken after i + 1 frames: entry 2 is at 0.15 s and entry 8 at 0.45 s.
		scales.push_back(button.transform().localScale().x);
	}
	// The first peak: the start scale of 1 times the factor 1.5.
	EXPECT_NEAR(scales[2], 1.5f, 1e-3f);
	EXPECT_NEAR(scales[4], 1.0f, 1e-3f);
	EXPECT_NEAR(scales[6], 1.5f, 1e-3f);
	EXPECT_NEAR(scales[8], 1.0f, 1e-3f);
	// One frame after the last tween ends, the scale still holds.
	EXPECT_NEAR(scales[9], 1.0f, 1e-3f);
}
} // namespace
