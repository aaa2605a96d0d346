#pragma once

#include <string>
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

/// As RunGuarded, for a callback of one object: the origin is made by makeOrigin (which names the object) only when
/// call threw, so the frame does not pay for names it never logs.
template <typename MakeOrigin, typename Call> bool RunGuardedFor(MakeOrigin&& makeOrigin, Call&& call) {
	try {
		call();
		return true;
	} catch (...) {
		LogCaughtException(makeOrigin());
		return false;
	}
}

/// "prefix name:" for the object behind handle, or "prefix (destroyed):" when the callback destroyed it.
template <typename H> std::string GuardedOrigin(const std::string_view prefix, const H& handle) {
	const auto* object = handle.Get();
	return std::string(prefix) + " " + (object != nullptr ? object->name() : std::string("(destroyed)")) + ":";
}
} // namespace Engine
