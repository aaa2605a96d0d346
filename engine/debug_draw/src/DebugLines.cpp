#include "engine/debug_draw/DebugLines.h"

#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<DebugLine>& Storage() {
	static std::vector<DebugLine> lines;
	return lines;
}

void DropExpired() {
	const float now = Time::TimeSinceStart();
	std::erase_if(Storage(), [now](const DebugLine& line) { return line.ExpiresAt <= now; });
}

// The overlay keeps itself tidy from its first use on: expired lines leave after the frame is drawn.
void InstallOnce() {
	static const Subscription s_EndOfFrame = FrameLoop::AddPhaseHook(FramePhase::EndOfFrame, DropExpired);
	static const Subscription s_Reset = EngineState::AddResetHook([] { Storage().clear(); });
}
} // namespace

void DebugLines::Add(const Vector3& start, const Vector3& end, const Color& colour, const float duration,
                     const bool depthTest) {
	InstallOnce();
	Storage().push_back({start, end, colour, depthTest, Time::TimeSinceStart() + std::max(duration, 0.0f)});
}

const std::vector<DebugLine>& DebugLines::Lines() {
	return Storage();
}
} // namespace Engine
