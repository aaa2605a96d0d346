#pragma once

#include "engine/log/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {
/// Records every log entry written while it lives, and keeps them off stderr.
class LogCapture {
public:
	struct Entry {
		LogType Type;
		std::string Message;
	};

	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture&) = delete;
	LogCapture& operator=(const LogCapture&) = delete;

	[[nodiscard]] const std::vector<Entry>& Entries() const { return m_Entries; }
	/// How many entries of the type carry exactly this message.
	[[nodiscard]] int Count(LogType type, std::string_view message) const;
	/// How many entries of the type contain this text.
	[[nodiscard]] int CountContaining(LogType type, std::string_view text) const;
	void Clear() { m_Entries.clear(); }

private:
	std::vector<Entry> m_Entries;
	int m_ListenerId = 0;
};
} // namespace Engine::Testing
