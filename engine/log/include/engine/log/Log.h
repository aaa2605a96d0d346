#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3, Assert = 4 };

/// Receives every log entry, in the order written; called on the writing thread.
using LogListener = std::function<void(LogType type, std::string_view message)>;

/// The engine's log sink: every message goes to stderr, to the log file once one is open, and to the listeners.
class Log {
public:
	/// Writes one entry; safe from any thread.
	static void Write(LogType type, std::string_view message);
	/// Appends every later entry to the file at path (created when absent); false when it cannot be opened.
	static bool OpenFile(const std::string& path);
	static void CloseFile();
	/// Adds a listener and returns its id for RemoveListener.
	[[nodiscard]] static int AddListener(LogListener listener);
	static void RemoveListener(int id);
	/// Turns the stderr copy off or on (tests keep expected errors out of their output this way).
	static void SetConsoleEnabled(bool enabled);
	[[nodiscard]] static std::string_view TypeName(LogType type);
};
} // namespace Engine
