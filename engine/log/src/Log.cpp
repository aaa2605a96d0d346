/*
 * Formats each log entry once per enabled output and then passes it to the registered callbacks.
 * All calls share one lazily built state object, and each locks its mutex before touching the
 * file, the console flag or the listener list. A write prints under that lock, copies the list,
 * releases the lock and only then calls the listeners, so a callback can call back into the log
 * without deadlock.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {
struct LogState {
	std::mutex Mutex;
	std::FILE* File = nullptr;
	bool ConsoleEnabled = true;
	int NextListenerId = 1;
	std::vector<std::pair<int, LogListener>> Listeners;
};

// Built on first use, and C++ makes that construction thread-safe, so static initialisers
// elsewhere can already log.
LogState& State() {
	static LogState state;
	return state;
}
} // namespace

void Log::Write(const LogType type, const std::string_view message) {
	LogState& state = State();
	std::vector<std::pair<int, LogListener>> listeners;
	{
		const std::lock_guard lock(state.Mutex);
		const std::string_view name = TypeName(type);
		if (state.ConsoleEnabled) {
			// A string_view need not end in a null, so the precision argument bounds how much is
			// read.
			std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
			             static_cast<int>(message.size()), message.data());
		}
		if (state.File != nullptr) {
			std::fprintf(state.File, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
			             static_cast<int>(message.size()), message.data());
			// Flushing per entry hands the text to the system at once, so it survives a crash of
			// the process.
			std::fflush(state.File);
		}
		listeners = state.Listeners;
	}
	// Listeners run outside the lock so that one may log or remove itself.
	for (const auto& [id, listener] : listeners) {
		listener(type, message);
	}
}

bool Log::OpenFile(const std::string& path) {
	LogState& state = State();
	const std::lock_guard lock(state.Mutex);
	if (state.File != nullptr) {
		std::fclose(state.File);
	}
	// The previous file is already closed here, so a failed open leaves File null and file output
	// stops.
	state.File = std::fopen(path.c_str(), "a");
	return state.File != nullptr;
}

void Log::CloseFile() {
	LogState& state = State();
	const std::lock_guard lock(state.Mutex);
	if (state.File != nullptr) {
		std::fclose(state.File);
		state.File = nullptr;
	}
}

int Log::AddListener(LogListener listener) {
	LogState& state = State();
	const std::lock_guard lock(state.Mutex);
	// Ids count up from 1 and removal does not free them, so an old id cannot hit a newer
	// listener.
	const int id = state.NextListenerId++;
	state.Listeners.emplace_back(id, std::move(listener));
	return id;
}

// An unknown id changes nothing. A Write that has already copied the list still calls the removed
// listener, so whatever it captures must outlive that call.
void Log::RemoveListener(const int id) {
	LogState& state = State();
	const std::lock_guard lock(state.Mutex);
	std::erase_if(state.Listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(const bool enabled) {
	LogState& state = State();
	const std::lock_guard lock(state.Mutex);
	state.ConsoleEnabled = enabled;
}

std::string_view Log::TypeName(const LogType type) {
	switch (type) {
	case LogType::Log: return "Log";
	case LogType::Warning: return "Warning";
	case LogType::Error: return "Error";
	case LogType::Exception: return "Exception";
	case LogType::Assert: return "Assert";
	}
	// Reached only by a value cast from outside the enumerators.
	return "Log";
}
} // namespace Engine
