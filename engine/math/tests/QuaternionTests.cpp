/*
 * Pins down the rotation conventions of Quaternion and the transform and projection conventions of
 * Matrix4x4 with results worked by hand. Rotations are mostly checked by what they do to a
 * direction or by the Euler angles read back, so the tests do not depend on how a quaternion
 * stores its parts. The matrix tests build on Quaternion::Euler, so a failure there can show up in
 * both groups.
 */
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
using Engine::Testing::ExpectNear;
// For direction and point components; angles in degrees get wider tolerances where they are
// compared.
constexpr float TOLERANCE = 1e-5f;
} // namespace

// Expected directions worked by hand for a left-handed world (X right, Y up, Z forward): a positive angle turns
// clockwise when seen looking along the axis.
TEST(QuaternionEuler, RotatesAboutZThenXThenYClockwiseAlongEachAxis) {
	// Single-axis rows fix the sign of each turn, and the rows with two angles fix the order in
	// which they apply.
	const struct Case {
		const char* Name;
		Vector3 Angles;
		Vector3 Input;
		Vector3 Expected;
	} cases[] = {
	    {"yaw turns forward to the right", {0, 90, 0}, Vector3::forward, Vector3::right},
	    {"pitch turns forward down", {90, 0, 0}, Vector3::forward, Vector3::down},
	    {"roll turns right up", {0, 0, 90}, Vector3::right, Vector3::up},
	    {"roll then pitch: right becomes up then forward", {90, 0, 90}, Vector3::right, Vector3::forward},
	    {"pitch then yaw: forward becomes down, yaw keeps it", {90, 90, 0}, Vector3::forward, Vector3::down},
	    {"roll then yaw: up stays up", {0, 90, 90}, Vector3::right, Vector3::up},
	    {"yaw -90 turns forward to the left", {0, -90, 0}, Vector3::forward, Vector3::left},
	    {"half turn of yaw", {0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ExpectNear(Quaternion::Euler(c.Angles) * c.Input, c.Expected, TOLERANCE);
	}
}

TEST(QuaternionEuler, EulerAnglesReadBackWhatEulerBuilt) {
	// Angles come back in positive form: a pitch of 350 is read as 350, not -10. Each pitch here
	// is within 90 degrees of level, so the same triple can be expected back.
	const Vector3 angles[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 300}, {350, 120, 5}, {80, 200, 170}};
	for (const Vector3& original : angles) {
		SCOPED_TRACE(testing::Message() << original.x << " " << original.y << " " << original.z);
		ExpectNear(Quaternion::Euler(original).eulerAngles(), original, 1e-2f);
	}
	// Pitch beyond 90 comes back as the equivalent rotation with pitch in [-90, 90].
	const Quaternion flipped = Quaternion::Euler(120, 0, 0);
	EXPECT_TRUE(Quaternion::Euler(flipped.eulerAngles()) == flipped);
	// 180 - 120 = 60 of pitch, with half turns of yaw and roll making up the difference.
	ExpectNear(flipped.eulerAngles(), {60, 180, 180}, 1e-2f);
}

TEST(QuaternionLookRotation, PointsForwardAlongTheDirectionWithUpKeptUp) {
	const Quaternion look = Quaternion::LookRotation({1, 0, 1});
	ExpectNear(look * Vector3::forward, Vector3{1, 0, 1}.normalized(), TOLERANCE);
	ExpectNear(look * Vector3::up, Vector3::up, TOLERANCE);
	ExpectNear(look.eulerAngles(), {0, 45, 0}, 1e-3f);

	// Looking down is a positive pitch.
	const Quaternion down = Quaternion::LookRotation({0, -1, 1});
	ExpectNear(down.eulerAngles(), {45, 0, 0}, 1e-3f);

	// A different up direction turns into roll around the unchanged forward axis.
	const Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
	ExpectNear(rolled * Vector3::up, Vector3::right, TOLERANCE);

	// A zero direction defines no rotation, so identity is expected.
	EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
	// Looking straight up runs parallel to the usual up direction and leaves the roll open, so
	// only forward is checked.
	ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up, TOLERANCE);
}

TEST(QuaternionInterpolation, SlerpFollowsTheShortArcAtConstantSpeed) {
	const Quaternion from = Quaternion::identity;
	const Quaternion to = Quaternion::Euler(0, 90, 0);
	ExpectNear(Quaternion::Slerp(from, to, 0.5f).eulerAngles(), {0, 45, 0}, 1e-3f);
	// A quarter of 90 is 22.5 degrees, with sine 0.38268 and cosine 0.92388. A normalized linear
	// blend would reach only about 21.6 here, though it would agree at one half.
	ExpectNear(Quaternion::Slerp(from, to, 0.25f) * Vector3::forward, {0.38268343f, 0, 0.92387953f}, TOLERANCE);
	// A factor above 1 stops at the end rotation.
	ExpectNear(Quaternion::Slerp(from, to, 2.0f).eulerAngles(), {0, 90, 0}, 1e-3f);
	// 270 degrees one way is 90 the other: the short arc turns left.
	ExpectNear(Quaternion::Slerp(from, Quaternion::Euler(0, 270, 0), 0.5f).eulerAngles(), {0, 315, 0}, 1e-3f);
	EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
	ExpectNear(Quaternion::RotateTowards(from, to, 30.0f).eulerAngles(), {0, 30, 0}, 1e-3f);
	// The step is larger than the 90 degrees left, so it ends on the target instead of passing it.
	ExpectNear(Quaternion::RotateTowards(from, to, 200.0f).eulerAngles(), {0, 90, 0}, 1e-3f);
}

TEST(QuaternionAlgebra, InverseUndoesAndFromToTurnsOneDirectionOntoAnother) {
	const Quaternion q = Quaternion::Euler(30, 60, 90);
	ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}, TOLERANCE);
	ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::forward) * Vector3::up, Vector3::forward, TOLERANCE);
	// Opposite directions have a zero cross product and so no single turning axis; only where the
	// vector lands is checked.
	ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right, Vector3::left, TOLERANCE);
	// Products apply right to left: yaw after roll.
	ExpectNear((Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 90)) * Vector3::right, Vector3::up, TOLERANCE);
	ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right, TOLERANCE);
}

TEST(Matrix4x4Transforms, TRSInverseRoundTripsPointsAndDirections) {
	const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
	// Hand-worked: scale (1,0,0) to (2,0,0), yaw 90 turns it to (0,0,-2), then move by (1,2,3).
	ExpectNear(trs.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1}, TOLERANCE);
	// A direction is scaled and turned but not moved: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0).
	ExpectNear(trs.MultiplyVector({0, 0, 1}), {2, 0, 0}, TOLERANCE);
	const Matrix4x4 inverse = trs.inverse();
	const Vector3 points[] = {{0, 0, 0}, {5, -3, 2}, {-1, 7, 0.5f}};
	for (const Vector3& point : points) {
		// The tolerance is wider because errors from both matrices add up on coordinates of up to
		// 7.
		ExpectNear(inverse.MultiplyPoint(trs.MultiplyPoint(point)), point, 1e-4f);
	}
	const Matrix4x4 product = trs * inverse;
	for (int i = 0; i < 16; ++i) {
		// The identity is symmetric, so this holds whether m is stored by rows or by columns.
		EXPECT_NEAR(product.m[i], Matrix4x4::identity.m[i], 1e-5f);
	}
	// A zero scale on x cannot be inverted; that element must be exactly 0 rather than infinity or
	// NaN.
	EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse().m[0], 0.0f);
}

TEST(Matrix4x4Projection, PerspectiveAndOrthoMapTheFrustumToClipSpace) {
	// 90 degrees, square: a point on the near plane's top right corner lands on (1, 1, -1).
	const Matrix4x4 perspective = Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 10.0f);
	// The camera looks along negative z, so the near plane at distance 1 is z = -1.
	ExpectNear(perspective.MultiplyPoint({1, 1, -1}), {1, 1, -1}, TOLERANCE);
	// At the far plane z and w are both 10 before the divide, which gives a depth of 1.
	ExpectNear(perspective.MultiplyPoint({0, 0, -10}), {0, 0, 1}, TOLERANCE);
	const Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100.0f);
	// This is the right, bottom, near corner, so each axis is checked at one of its limits.
	ExpectNear(ortho.MultiplyPoint({2, -1, -0.1f}), {1, -1, -1}, TOLERANCE);
}
