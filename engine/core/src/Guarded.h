#pragma once

#include "engine/log/Log.h"

#include <exception>
#include <string>

namespace Engine::Detail {
/// Runs call, logging what it throws: one faulty behaviour or hook must not stop the frame.
template <typename Call> void RunGuarded(const char* tag, Call&& call) {
	try {
		call();
	} catch (const std::exception& exception) {
		Log::Write(LogType::Exception, std::string(tag) + " " + exception.what());
	} catch (...) {
		Log::Write(LogType::Exception, std::string(tag) + " unknown exception");
	}
}
} // namespace Engine::Detail
