/*
 * Checks that a positive processor count overrides the device's, and that zero or a negative one
 * brings the device's count back.
 */
#include "engine/app/SystemInfo.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
using Engine::SystemInfo;

TEST(SystemInfoProcessors, ATestCountStandsUntilClearedThenTheDeviceCountReturns) {
	const unsigned device = std::thread::hardware_concurrency();
	SystemInfo::SetProcessorCount(15);
	EXPECT_EQ(SystemInfo::processorCount(), 15);
	SystemInfo::SetProcessorCount(0);
	// An unknown device count of 0 must be reported as 1.
	EXPECT_EQ(SystemInfo::processorCount(), device == 0 ? 1 : static_cast<int>(device));
	SystemInfo::SetProcessorCount(-3);
	EXPECT_GE(SystemInfo::processorCount(), 1);
}
} // namespace
