#pragma once

#include <functional>

namespace Engine {
/// The way other threads and SDK stand-ins reach the game: work posted here runs on the main thread at the start of
/// the next frame, in posting order.
class MainThread {
public:
	/// Safe from any thread; work posted while the queue is being delivered waits for the next frame.
	static void Post(std::function<void()> work);
	/// How many posted items wait for delivery.
	[[nodiscard]] static int PendingCount();
};
} // namespace Engine
