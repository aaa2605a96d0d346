#pragma once

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Tarvo::TweenAnimators::Testing {
inline void ExpectVector(const Engine::Vector3& actual, const Engine::Vector3& expected,
                         const float tolerance = 1e-3f) {
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// A fresh engine stepped by 0.05 s frames, with the log captured.
struct TweenAnimatorScene {
	/// Adds an animator with the settings author gives, then activates the object (so it is created with them).
	TweenAnimator& Add(Engine::SceneObject& object, const std::function<void(TweenAnimatorSettings&)>& author) {
		object.SetActive(false);
		TweenAnimator& animator = object.AddComponent<TweenAnimator>();
		author(animator.Authored());
		object.SetActive(true);
		return animator;
	}
	/// Steps to the given time in seconds since the scene was made.
	void StepTo(const float seconds) { Loop.Step(static_cast<int>(seconds / 0.05f + 0.5f) - Loop.Frame()); }

	Engine::Testing::TestLoop Loop{0.05f};
	Engine::Testing::LogCapture Log;
};
} // namespace Tarvo::TweenAnimators::Testing
