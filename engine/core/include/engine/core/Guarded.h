#pragma once

#include <string_view>

namespace Engine {
/// Logs the exception being handled as an exception entry that starts with origin; only inside a catch block.
void LogCaughtException(std::string_view origin);

/// Runs call, logging what it throws with origin: one faulty callback must not stop the phase or the frame. False
/// when call threw.
template <typename Call> bool RunGuarded(const std::string_view origin, Call&& call) {
	try {
		call();
		return true;
	} catch (...) {
		LogCaughtException(origin);
		return false;
	}
}
} // namespace Engine
