/*
 * Table-driven checks of the wheel's angle helpers for sectors of 60 degrees. The cases sit right
 * at the window edges, so they pin down which end belongs to it: the start is inside, the end
 * outside.
 */
#include "meta_packages/fortune_wheel/WheelAngles.h"

#include <gtest/gtest.h>

using namespace Tarvo::FortuneWheel;

TEST(WheelAngles, TheSelectionWindowShiftsTenDegreesWithTheTicksBend) {
	const struct Case {
		float Tick;
		float Slot;
		bool Selected;
	} cases[] = {
	    // Resting: [0, 60).
	    {0, 0, true},
	    {0, 59.9f, true},
	    {0, 60, false},
	    {0, 359, false},
	    // Bent to negative angles (read as above 180): [10, 70).
	    {340, 9.9f, false},
	    {340, 10, true},
	    {340, 69.9f, true},
	    {340, 70, false},
	    // Bent to positive angles: [350, 360) and [0, 50).
	    {20, 349.9f, false},
	    {20, 350, true},
	    {20, 0, true},
	    {20, 49.9f, true},
	    {20, 50, false},
	    // Angles outside [0, 360) read as their turn within it.
	    {0, -30, false},
	    {0, 390, true},
	    {-20, 15, true},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(IsUnderTick(c.Slot, c.Tick, 60.0f), c.Selected) << "tick " << c.Tick << ", slot " << c.Slot;
	}
}

TEST(WheelAngles, TheKnobDistanceIsSignedAndWithinHalfASector) {
	const struct Case {
		float Wheel;
		float Distance;
	} cases[] = {{0, 0}, {25, 25}, {30, 30}, {31, -29}, {59, -1}, {60, 0}, {-1, -1}, {365, 5}, {725, 5}};
	// The tie at half a sector stays positive: 30 gives 30, while 31 is nearer the knob at 60 and
	// gives -29.
	for (const Case& c : cases) {
		EXPECT_NEAR(DistanceToNearestKnob(c.Wheel, 60.0f), c.Distance, 1e-3f) << "wheel at " << c.Wheel;
	}
	// Adding 360 to so small a negative float rounds to exactly 360, which lies outside [0, 360).
	EXPECT_EQ(NormalizedDegrees(-0.00001f), 0.0f) << "a value rounding to 360 reads 0";
}
