/*
 * Passes logging, line drawing and developer console control on to the engine, and builds message
 * text. The log writers all end in Engine::Log::Write and differ in log type, while lines and rays
 * both end in Engine::DebugLines::Add. Nothing is kept here between calls.
 */
#include "foundations/core/Debug.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/debug_console/DeveloperConsole.h"
#include "engine/debug_draw/DebugLines.h"
#include "engine/log/Log.h"

#include <cctype>
#include <csignal>
#include <fstream>
#include <string>

namespace {
// Linux reports the tracing process in TracerPid, 0 when there is none. If the file can't be
// opened the loop never runs and the answer is false.
bool IsDebuggerAttached() {
	std::ifstream status("/proc/self/status");
	std::string line;
	while (std::getline(status, line)) {
		if (line.rfind("TracerPid:", 0) == 0) {
			// "TracerPid:" is 10 characters long, and stoi skips the whitespace after it.
			return std::stoi(line.substr(10)) != 0;
		}
	}
	return false;
}
} // namespace

bool Debug::isDebugBuild() {
	return Engine::Application::IsDevelopmentBuild();
}

bool Debug::developerConsoleVisible() {
	return Engine::DeveloperConsole::IsVisible();
}

void Debug::SetDeveloperConsoleVisible(const bool visible) {
	Engine::DeveloperConsole::SetVisible(visible);
}

// Only writes a log line; execution carries on.
void Debug::Break() {
	Engine::Log::Write(Engine::LogType::Log, "[Debug] Break requested");
}

// Without a debugger, SIGTRAP's default action would end the process, hence the check first.
void Debug::DebugBreak() {
	if (IsDebuggerAttached()) {
		std::raise(SIGTRAP);
	}
}

void Debug::ClearDeveloperConsole() {
	Engine::DeveloperConsole::Clear();
}

void Debug::DrawLine(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Color& color,
                     const float duration, const bool depthTest) {
	Engine::DebugLines::Add(start, end, color, duration, depthTest);
}

// direction carries the length: from (1,0,0) along (0,2,0) the line ends at (1,2,0).
void Debug::DrawRay(const Engine::Vector3& start, const Engine::Vector3& direction, const Engine::Color& color,
                    const float duration, const bool depthTest) {
	Engine::DebugLines::Add(start, start + direction, color, duration, depthTest);
}

void Debug::LogException(const std::exception& exception, const Engine::Object* context) {
	Engine::Log::Write(Engine::LogType::Exception, WithContext(exception.what(), context));
}

// A null context returns the message unchanged.
std::string Debug::WithContext(std::string message, const Engine::Object* context) {
	if (context != nullptr) {
		message.append(" (context: ").append(context->name()).append(")");
	}
	return message;
}

std::string Debug::Format(const std::string_view format, const std::vector<std::string>& arguments) {
	std::string result;
	result.reserve(format.size());
	for (size_t i = 0; i < format.size(); ++i) {
		const char c = format[i];
		// Doubled braces collapse before placeholders are considered, so "{{0}}" gives "{0}".
		if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
			result.push_back(c);
			++i;
			continue;
		}
		if (c == '{') {
			const size_t close = format.find('}', i);
			size_t digitsEnd = i + 1;
			while (digitsEnd < format.size() && std::isdigit(static_cast<unsigned char>(format[digitsEnd]))) {
				++digitsEnd;
			}
			// Digits stop at the found '}' at the latest, so format[digitsEnd] is in range here. A
			// ',' or ':' suffix is accepted but dropped: with argument "7", "{0:N2}" gives "7".
			if (close != std::string_view::npos && digitsEnd > i + 1 &&
			    (format[digitsEnd] == '}' || format[digitsEnd] == ':' || format[digitsEnd] == ',')) {
				const size_t index = std::stoul(std::string(format.substr(i + 1, digitsEnd - i - 1)));
				// An index without an argument leaves its placeholder in the text as written.
				if (index < arguments.size()) {
					result.append(arguments[index]);
					i = close;
					continue;
				}
			}
		}
		result.push_back(c);
	}
	return result;
}

void Debug::WriteWarning(const std::string_view message) {
	Engine::Log::Write(Engine::LogType::Warning, message);
}
void Debug::WriteError(const std::string_view message) {
	Engine::Log::Write(Engine::LogType::Error, message);
}
void Debug::WriteInfo(const std::string_view message) {
	Engine::Log::Write(Engine::LogType::Log, message);
}
