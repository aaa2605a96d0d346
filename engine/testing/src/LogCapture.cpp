/*
 * Diverts log output into a list by registering a listener for the lifetime of the object, and
 * counts entries by type and text.
 */
#include "engine/testing/LogCapture.h"

#include <algorithm>

namespace Engine::Testing {
LogCapture::LogCapture() {
	Log::SetConsoleEnabled(false);
	// The listener holds this, which is why the class cannot be copied.
	m_ListenerId = Log::AddListener([this](const LogType type, const std::string_view message) {
		m_Entries.push_back({type, std::string(message)});
	});
}

LogCapture::~LogCapture() {
	// Has to go before m_Entries does, or a later log call would write into a dead object.
	Log::RemoveListener(m_ListenerId);
	Log::SetConsoleEnabled(true);
}

int LogCapture::Count(const LogType type, const std::string_view message) const {
	return static_cast<int>(std::count_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) {
		return entry.Type == type && entry.Message == message;
	}));
}

int LogCapture::CountContaining(const LogType type, const std::string_view text) const {
	return static_cast<int>(std::count_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) {
		return entry.Type == type && entry.Message.find(text) != std::string::npos;
	}));
}
} // namespace Engine::Testing
