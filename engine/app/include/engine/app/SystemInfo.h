#pragma once

namespace Engine {
/// Facts about the device's hardware. Safe from any thread.
class SystemInfo {
public:
	/// Logical processors of the device (at least 1), or the count a test set.
	[[nodiscard]] static int processorCount();
	/// Pretends the device has count processors; 0 or less goes back to the real count.
	static void SetProcessorCount(int count);
};
} // namespace Engine
