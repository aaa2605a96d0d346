#pragma once

#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
/// Expects each component of actual within tolerance of expected's; a failure names the component. The default
/// suits values of order one worked in single precision.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, const float tolerance = 1e-4f) {
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace Engine::Testing
