#include "foundations/core/Debug.h"

#include "engine/log/Log.h"

#include <cctype>

void Debug::LogException(const std::exception& exception) {
	Engine::Log::Write(Engine::LogType::Exception, exception.what());
}

std::string Debug::Format(const std::string_view format, const std::vector<std::string>& arguments) {
	std::string result;
	result.reserve(format.size());
	for (size_t i = 0; i < format.size(); ++i) {
		const char c = format[i];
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
			if (close != std::string_view::npos && digitsEnd > i + 1 && (format[digitsEnd] == '}' || format[digitsEnd] == ':' || format[digitsEnd] == ',')) {
				const size_t index = std::stoul(std::string(format.substr(i + 1, digitsEnd - i - 1)));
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

void Debug::WriteWarning(const std::string_view message) { Engine::Log::Write(Engine::LogType::Warning, message); }
void Debug::WriteError(const std::string_view message) { Engine::Log::Write(Engine::LogType::Error, message); }
void Debug::WriteInfo(const std::string_view message) { Engine::Log::Write(Engine::LogType::Log, message); }
