/*
 * Collects log lines into a bounded queue and hands them to the overlay once per frame. Install
 * connects three entry points: Collect for log messages, Refresh for late update and a lambda for
 * engine resets. They share one static state, whose mutex guards the lines, the version, the
 * visibility and the installed flag. Changes to the lines or visibility reach the screen at the
 * next Refresh.
 */
#include "engine/debug_console/DeveloperConsole.h"

#include "ConsoleOverlay.h"

#include "engine/app/Application.h"
#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Subscription.h"

#include <deque>
#include <mutex>

namespace Engine {
namespace {
struct ConsoleState {
	std::mutex Mutex;
	// Oldest at the front, at most MAX_LINES once Collect returns.
	std::deque<ConsoleLine> Lines;
	// Moves on at every change of the lines, so the overlay rebuilds its labels only then.
	unsigned Version = 0;
	bool Visible = false;
	bool Installed = false;
	int ListenerId = 0;
	Subscription RefreshHook;
	Subscription ResetHook;
	Detail::ConsoleOverlay Overlay;
};

ConsoleState& State() {
	static ConsoleState state;
	return state;
}

bool IsShown(const LogType type) {
	return type != LogType::Log;
}

void Collect(const LogType type, const std::string_view message) {
	if (!IsShown(type)) {
		return;
	}
	ConsoleState& state = State();
	const std::lock_guard lock(state.Mutex);
	// When there is no newline, find gives npos and substr takes the whole message.
	state.Lines.push_back({type, std::string(message.substr(0, message.find('\n')))});
	while (state.Lines.size() > static_cast<size_t>(DeveloperConsole::MAX_LINES)) {
		state.Lines.pop_front();
	}
	++state.Version;
}

void Refresh() {
	ConsoleState& state = State();
	std::vector<ConsoleLine> lines;
	bool show = false;
	unsigned version = 0;
	{
		// The lines are copied under the lock and drawn after it is released. A warning logged
		// while drawing would come back through Collect, which locks the same non-recursive mutex.
		const std::lock_guard lock(state.Mutex);
		show = state.Visible && Application::IsDevelopmentBuild();
		version = state.Version;
		if (show) {
			lines.assign(state.Lines.begin(), state.Lines.end());
		}
	}
	if (show) {
		state.Overlay.Show(lines, version);
	} else {
		state.Overlay.Hide();
	}
}
} // namespace

void DeveloperConsole::Install() {
	ConsoleState& state = State();
	{
		const std::lock_guard lock(state.Mutex);
		if (state.Installed) {
			return;
		}
		// Set before the hooks are added, so a second call returns early and nothing is registered
		// twice.
		state.Installed = true;
	}
	state.ListenerId = Log::AddListener(Collect);
	state.RefreshHook = FrameLoop::AddPhaseHook(FramePhase::LateUpdate, Refresh);
	state.ResetHook = EngineState::AddResetHook([] {
		ConsoleState& reset = State();
		const std::lock_guard lock(reset.Mutex);
		reset.Visible = false;
		reset.Lines.clear();
		++reset.Version;
		reset.Overlay.Forget();
	});
}

bool DeveloperConsole::IsVisible() {
	ConsoleState& state = State();
	const std::lock_guard lock(state.Mutex);
	return state.Visible;
}

void DeveloperConsole::SetVisible(const bool visible) {
	// Must come before the lock below, since Install takes the same mutex itself.
	Install();
	ConsoleState& state = State();
	const std::lock_guard lock(state.Mutex);
	state.Visible = visible;
}

void DeveloperConsole::Clear() {
	ConsoleState& state = State();
	const std::lock_guard lock(state.Mutex);
	state.Lines.clear();
	// Without a new version the overlay would keep showing the old labels.
	++state.Version;
}

std::vector<ConsoleLine> DeveloperConsole::Lines() {
	ConsoleState& state = State();
	const std::lock_guard lock(state.Mutex);
	return {state.Lines.begin(), state.Lines.end()};
}
} // namespace Engine
