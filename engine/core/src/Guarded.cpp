/*
 * Turns the exception being handled into a log line.
 */
#include "engine/core/Guarded.h"

#include "engine/log/Log.h"

#include <exception>
#include <string>

namespace Engine {
void LogCaughtException(const std::string_view origin) {
	try {
		// Rethrows the current exception to learn its type; outside a catch handler this would end
		// in std::terminate.
		throw;
	} catch (const std::exception& exception) {
		Log::Write(LogType::Exception, std::string(origin) + " " + exception.what());
	} catch (...) {
		Log::Write(LogType::Exception, std::string(origin) + " unknown exception");
	}
}
} // namespace Engine
