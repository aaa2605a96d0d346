/*
 * Moves a position along waypoints with a tween loop stepped by hand and compares it with points
 * worked out beforehand. A shared helper makes one-second tweens with linear ease, so the seconds
 * passed equal the share of the path's length travelled. The path starts at the position's own
 * value, which is why the waypoint lists leave the start out.
 */
#include "TweenTestLoop.h"
#include "engine/testing/VectorExpectations.h"

#include "engine/tween/PathTrack.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine {
namespace {
using Testing::ExpectNear;
using Testing::TweenTestLoop;

// The track reads and writes position by reference, so position must stay alive while the loop is
// stepped.
Tween PathTween(TweenTestLoop& loop, Vector3& position, std::vector<Vector3> waypoints, PathType type, int resolution) {
	auto track = std::make_unique<PathTrack>([&position] { return position; },
	                                         [&position](const Vector3& value) { position = value; },
	                                         std::move(waypoints), type, resolution);
	return loop.Tweens().Add(std::move(track), 1.0f).SetEase(Ease::Linear);
}

TEST(PathTween, LinearPathRunsAtEvenSpeedFromTheValueAtTheStart) {
	TweenTestLoop loop{0.25f};
	Vector3 position{5, 5, 5};
	(void)PathTween(loop, position, {{3, 0, 0}, {3, 4, 0}}, PathType::Linear, 10);
	position = {0, 0, 0}; // moved after the tween was made: the path starts here
	loop.Step();
	ExpectNear(position, {1.75f, 0, 0}); // a quarter of 7 units
	loop.Step();
	// Half of 7 is 3.5 units: 3 along x, then 0.5 up.
	ExpectNear(position, {3, 0.5f, 0});
	loop.Step(2);
	ExpectNear(position, {3, 4, 0});
}

// A cubic Bezier takes its waypoints in threes, two controls and an end: at t = 1/2 that gives
// ((0,0) + 3(0,1) + 3(1,1) + (1,0)) / 8 = (0.5, 0.75). The fourth point fills no group of three
// and must not move the end.
TEST(PathTween, CurvedPathsPassThroughTheirPoints) {
	const struct Case {
		const char* Name;
		PathType Type;
		std::vector<Vector3> Waypoints;
		int Resolution;
		Vector3 Middle;
		Vector3 End;
	} cases[] = {
	    // Both shapes are mirror images about x = 1/2 or x = 1, so half the length lies on the mirror.
	    {"Catmull-Rom through its waypoint", PathType::CatmullRom, {{1, 1, 0}, {2, 0, 0}}, 20, {1, 1, 0}, {2, 0, 0}},
	    {"cubic Bezier at t = 1/2",
	     PathType::CubicBezier,
	     {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {9, 9, 9}},
	     40,
	     {0.5f, 0.75f, 0},
	     {1, 0, 0}},
	    {"resolution 0 counts as 1", PathType::CatmullRom, {{1, 1, 0}, {2, 0, 0}}, 0, {1, 1, 0}, {2, 0, 0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TweenTestLoop loop{0.5f};
		Vector3 position{0, 0, 0};
		(void)PathTween(loop, position, c.Waypoints, c.Type, c.Resolution);
		loop.Step();
		ExpectNear(position, c.Middle);
		loop.Step();
		ExpectNear(position, c.End);
	}
}

// The second loop starts where the first ended: 1.5 s gives 2 units plus half of another 2.
TEST(PathTween, IncrementalLoopsCarryOnFromTheEnd) {
	TweenTestLoop loop{0.5f};
	Vector3 position{0, 0, 0};
	(void)PathTween(loop, position, {{2, 0, 0}}, PathType::Linear, 1).SetLoops(2, LoopType::Incremental);
	loop.Step(3);
	ExpectNear(position, {3, 0, 0});
}
} // namespace
} // namespace Engine
