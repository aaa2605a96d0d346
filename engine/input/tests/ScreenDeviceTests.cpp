/*
 * Feeds ScreenDevice ordinary and impossible values and reads back what it makes of them. Each
 * check sets a value on a local device and then reads it, with the log captured where a warning
 * matters.
 */
#include "engine/input/ScreenDevice.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {
void ExpectRect(const Rect& rect, float x, float y, float width, float height) {
	EXPECT_FLOAT_EQ(rect.x, x);
	EXPECT_FLOAT_EQ(rect.y, y);
	EXPECT_FLOAT_EQ(rect.width, width);
	EXPECT_FLOAT_EQ(rect.height, height);
}

TEST(ScreenDevice, UnknownDpiFallsBackWithOneWarning) {
	const float unknown[] = {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()};
	for (const float dpi : unknown) {
		SCOPED_TRACE(dpi);
		Testing::LogCapture log;
		ScreenDevice screen;
		screen.SetDpi(dpi);
		EXPECT_FLOAT_EQ(screen.dpi(), 160.0f);
		// The second read shows that the warning counted below is not repeated per read.
		EXPECT_FLOAT_EQ(screen.dpi(), 160.0f);
		EXPECT_EQ(log.Count(LogType::Warning, "[Screen] The display reports no dpi, using 160"), 1);
	}
	Testing::LogCapture log;
	ScreenDevice screen;
	screen.SetDpi(326.0f);
	EXPECT_FLOAT_EQ(screen.dpi(), 326.0f);
	EXPECT_TRUE(log.Entries().empty());
}

TEST(ScreenDevice, SafeAreaIsTheWholeScreenUntilSetAndStaysInsideIt) {
	ScreenDevice screen;
	screen.SetSize(1080, 1920);
	ExpectRect(screen.safeArea(), 0, 0, 1080, 1920);

	// A notch of 80 pixels at the top and a home bar of 34 at the bottom.
	screen.SetSafeArea({0, 34, 1080, 1806});
	ExpectRect(screen.safeArea(), 0, 34, 1080, 1806);

	// The edges are clipped one by one: left -20 becomes 0, right 1980 becomes 1080 and bottom
	// 5100 becomes 1920, which leaves a height of 1920 - 100 = 1820.
	screen.SetSafeArea({-20, 100, 2000, 5000});
	ExpectRect(screen.safeArea(), 0, 100, 1080, 1820);
	// A negative width collapses to 0 while the position stays.
	screen.SetSafeArea({500, 0, -300, 10});
	ExpectRect(screen.safeArea(), 500, 0, 0, 10);
	// One infinite field discards the whole rectangle.
	screen.SetSafeArea({std::numeric_limits<float>::infinity(), 0, 10, 10});
	ExpectRect(screen.safeArea(), 0, 0, 1080, 1920);
}
} // namespace
} // namespace Engine
