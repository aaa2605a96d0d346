#include "toolkit/bezier/BezierCurve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
using Engine::Vector3;
using Tarvo::Bezier::BezierCurve;

// A winding rail, anchors about 1.1 apart, controls set from the anchors, normals tilting along it.
BezierCurve WindingCurve(const int segments) {
	BezierCurve curve;
	curve.Points() = {Vector3(0, 0, 0), Vector3(0.3f, 0, 0), Vector3(0.6f, 0, 0), Vector3(1, 0, 0)};
	std::vector<Vector3> normals;
	for (int i = 2; i <= segments; ++i) {
		const float x = static_cast<float>(i);
		curve.AddAnchorPoint(Vector3(x, 0.5f * std::sin(x * 0.7f), 0.3f * std::cos(x * 0.4f)));
	}
	for (int i = 0; i <= segments; ++i) {
		normals.emplace_back(0.1f * static_cast<float>(i % 3), 1.0f, 0.0f);
	}
	curve.SetNormals(normals);
	curve.SetAutoSetControlPoints(true);
	return curve;
}

// FNV-1a over the bits of every coordinate, in order.
uint64_t Digest(const std::vector<Vector3>& points) {
	uint64_t hash = 14695981039346656037ull;
	for (const Vector3& point : points) {
		for (const float value : {point.x, point.y, point.z}) {
			hash = (hash ^ std::bit_cast<uint32_t>(value)) * 1099511628211ull;
		}
	}
	return hash;
}
} // namespace

// The sampling's arithmetic is fixed bit for bit: these digests were taken from the sampling before its helpers
// moved inline, and a seeded level lays the same rails on every build.
TEST(BezierEvenSpacing, GivesTheSamePointsAndNormalsBitForBit) {
	const BezierCurve curve = WindingCurve(40);
	const struct Case {
		float Spacing;
		float Resolution;
		std::size_t Count;
		uint64_t Points;
		uint64_t Normals;
	} cases[] = {
	    {0.1f, 10.0f, 415, 7900982856748651411ull, 9517718397537803006ull},
	    {0.37f, 4.0f, 113, 1638357345235263813ull, 11053850639607377932ull},
	    {1.5f, 1.0f, 28, 9982138944956969475ull, 12241832308250247673ull},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Spacing);
		std::vector<Vector3> normals;
		const std::vector<Vector3> points = curve.CalculateEvenlySpacedPoints(c.Spacing, normals, c.Resolution);
		EXPECT_EQ(points.size(), c.Count);
		EXPECT_EQ(normals.size(), c.Count);
		EXPECT_EQ(Digest(points), c.Points);
		EXPECT_EQ(Digest(normals), c.Normals);
	}
}
