#pragma once

#include "engine/math/Vector3.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo::Bezier::Testing {
inline constexpr float TOLERANCE = 1e-4f;

using Engine::Testing::ExpectNear;

inline void ExpectPoints(const std::vector<Engine::Vector3>& actual, const std::vector<Engine::Vector3>& expected,
                         const float tolerance = TOLERANCE) {
	ASSERT_EQ(actual.size(), expected.size());
	for (std::size_t i = 0; i < actual.size(); ++i) {
		SCOPED_TRACE(i);
		ExpectNear(actual[i], expected[i], tolerance);
	}
}

/// Points 0, 1, 2, ... along x, as many as asked: straight segments whose parameter runs at even speed.
inline std::vector<Engine::Vector3> PointsAlongX(const int count) {
	std::vector<Engine::Vector3> points;
	for (int i = 0; i < count; ++i) {
		points.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
	}
	return points;
}
} // namespace Tarvo::Bezier::Testing
