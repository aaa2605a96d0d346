#pragma once

#include <functional>

namespace Sdks::Common {
/// Delays of the SDK stand-ins on the engine's real-time clock: work is posted to the main-thread queue once its
/// time has come, so it reaches the game in the first phase of a later frame. An engine reset drops what waits.
class SdkScheduler {
public:
	/// Posts work at the end of the first frame whose real time reaches now + seconds (0 or less: this frame's end).
	static void After(double seconds, std::function<void()> work);
	/// How many delayed items wait (not yet posted).
	[[nodiscard]] static int PendingCount();
};
} // namespace Sdks::Common
