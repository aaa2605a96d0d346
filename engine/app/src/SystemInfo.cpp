/*
 * Reports how many processors to count on: a positive override when one is stored, otherwise the
 * hardware's own figure.
 */
#include "engine/app/SystemInfo.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Engine {
namespace {
std::atomic<int>& Override() {
	static std::atomic<int> s_Override{0};
	return s_Override;
}
} // namespace

int SystemInfo::processorCount() {
	const int forced = Override().load();
	if (forced > 0) {
		return forced;
	}
	// The standard library may report 0 when it cannot tell.
	return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void SystemInfo::SetProcessorCount(const int count) {
	Override().store(std::max(0, count));
}
} // namespace Engine
