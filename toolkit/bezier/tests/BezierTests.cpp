#include "toolkit/bezier/Bezier.h"

#include "BezierTestSupport.h"

namespace Tarvo::Bezier {
namespace {
using Engine::Vector3;
using Testing::ExpectNear;

// A quarter-turn arch: (0,0) -> (0,1) with controls (1,0) and (1,1).
const Vector3 A(0.0f, 0.0f, 0.0f);
const Vector3 B(1.0f, 0.0f, 0.0f);
const Vector3 C(1.0f, 1.0f, 0.0f);
const Vector3 D(0.0f, 1.0f, 0.0f);

TEST(BezierEvaluators, MatchTheBernsteinFormsWorkedByHand) {
	const struct Case {
		const char* Name;
		Vector3 Actual;
		Vector3 Expected;
	} cases[] = {
	    // (a + 2b + c) / 4
	    {"quadratic at the middle", Bezier::EvaluateQuadratic(A, B, C, 0.5f), Vector3(0.75f, 0.25f, 0.0f)},
	    // (a + 3b + 3c + d) / 8
	    {"cubic at the middle", Bezier::EvaluateCubic(A, B, C, D, 0.5f), Vector3(0.75f, 0.5f, 0.0f)},
	    // Bernstein weights at t = 1/4: 27/64, 27/64, 9/64, 1/64.
	    {"cubic at a quarter", Bezier::EvaluateCubic(A, B, C, D, 0.25f), Vector3(36.0f / 64.0f, 10.0f / 64.0f, 0.0f)},
	    {"cubic below 0 is the start", Bezier::EvaluateCubic(A, B, C, D, -1.0f), A},
	    {"cubic above 1 is the end", Bezier::EvaluateCubic(A, B, C, D, 2.0f), D},
	    // 3/4 (b - a) + 3/2 (c - b) + 3/4 (d - c)
	    {"derivative at the middle", Bezier::EvaluateDerivative(A, B, C, D, 0.5f), Vector3(0.0f, 1.5f, 0.0f)},
	    // Not clamped: at t = 2, 3(1)(b - a) - 12(c - b) + 12(d - c).
	    {"derivative past the end", Bezier::EvaluateDerivative(A, B, C, D, 2.0f), Vector3(-9.0f, -12.0f, 0.0f)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ExpectNear(c.Actual, c.Expected);
	}
}

TEST(BezierEvaluators, NormalIsPerpendicularInThePlaneOfTheTurnAndZeroWhereStraight) {
	// At t = 0 the tangent is +x and turns toward +y: (T2 x T1) is -z, and -z x +x is -y.
	ExpectNear(Bezier::EvaluateNormal(A, B, C, D, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 1e-3f);
	const Vector3 straight =
	    Bezier::EvaluateNormal(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), 0.3f);
	EXPECT_EQ(straight, Vector3::zero);
}
} // namespace
} // namespace Tarvo::Bezier
