#include "CommandLine.h"
#include "InputReplay.h"
#include "LaunchScenes.h"
#include "devtools/cheat_menu/CheatsInstall.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/ApplicationLifecycle.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/debug_console/DeveloperConsole.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Display.h"
#include "engine/render/SceneRenderer.h"
#include "foundations/core/Debug.h"
#include "foundations/seeded_random/LehmerRandom.h"
#include "game_template/core/Coins.h"
#include "toolkit/audio/AudioCheats.h"
#include "toolkit/widgets/FollowingHandUICheats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {
using Brenk::App::CommandLine;
using Brenk::App::InputReplay;
using Engine::Display;
using Engine::DisplayBackend;
using Engine::LifecycleEvent;

volatile std::sig_atomic_t s_Interrupted = 0;

void OnInterrupt(const int signal) {
	s_Interrupted = signal;
}

// Why the frame loop stopped; every one of them is an orderly end that owes the game its quit notice.
enum class RunEnd { WindowClosed, QuitRequested, Interrupted, FramesDone };

std::string_view NameOf(const RunEnd end) {
	switch (end) {
	case RunEnd::WindowClosed: return "the window was closed";
	case RunEnd::QuitRequested: return "the game asked to quit";
	case RunEnd::Interrupted: return s_Interrupted == SIGTERM ? "SIGTERM" : "SIGINT";
	case RunEnd::FramesDone: return "the end of --frames";
	}
	return "";
}

bool HasEnvironment(const char* name) {
	const char* value = std::getenv(name);
	return value != nullptr && *value != '\0';
}

// An explicit SDL video driver is tried as it stands: it may need no display server at all.
bool MayOpenWindow() {
	return HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY") || HasEnvironment("SDL_VIDEODRIVER");
}

std::unique_ptr<Display> OpenDisplay(DisplayBackend backend) {
	if (backend == DisplayBackend::Window && !MayOpenWindow()) {
		Debug::LogWarning("[App] No display (DISPLAY and WAYLAND_DISPLAY are unset), running headless");
		backend = DisplayBackend::Null;
	}
	Engine::DisplaySettings settings;
	settings.Backend = backend;
	if (backend != DisplayBackend::Window) {
		return Display::Create(settings);
	}
	std::string failure;
	std::unique_ptr<Display> display = Display::Create(settings, failure);
	if (display == nullptr) {
		Debug::LogWarningCat("[App] No window could be opened (", failure, "), running headless");
		settings.Backend = DisplayBackend::Null;
		display = Display::Create(settings);
	}
	return display;
}

// A slow walk around the colour wheel, so that presented frames can be seen to change.
Engine::ClearColour FrameColour(const int frame) {
	const float phase = static_cast<float>(frame) / 120.0f;
	return {0.5f + 0.4f * std::sin(phase), 0.5f + 0.4f * std::sin(phase + 2.1f), 0.5f + 0.4f * std::sin(phase + 4.2f),
	        1.0f};
}

// Window notices become the application's pause and focus notices; gives whether to keep running. The quit notice
// is sent once the loop has ended, whatever ended it.
bool DeliverLifecycle(const Engine::DisplayEvents& events, bool& paused) {
	for (const LifecycleEvent event : events.Lifecycle) {
		switch (event) {
		case LifecycleEvent::QuitRequested: return false;
		case LifecycleEvent::Paused:
		case LifecycleEvent::Resumed:
			paused = event == LifecycleEvent::Paused;
			Engine::ApplicationLifecycle::NotifyPause(paused);
			break;
		case LifecycleEvent::FocusGained: Engine::ApplicationLifecycle::NotifyFocus(true); break;
		case LifecycleEvent::FocusLost: Engine::ApplicationLifecycle::NotifyFocus(false); break;
		}
	}
	return true;
}

// Runs frames until a quit request, an interrupt or the frame count; gives how many frames were presented.
int RunFrames(Display& display, const CommandLine& line, RunEnd& end) {
	using Clock = std::chrono::steady_clock;
	// A window without vertical sync would otherwise spin as fast as it can; headless runs go flat out.
	const bool paced = display.Backend() == DisplayBackend::Window;
	const Clock::duration frameTime = std::chrono::microseconds(16667);
	Clock::time_point nextFrame = Clock::now();
	Clock::time_point lastFrame = Clock::now();
	int presented = 0;
	bool paused = false;
	end = RunEnd::FramesDone;
	while (!line.Frames || presented < *line.Frames) {
		if (s_Interrupted != 0) {
			end = RunEnd::Interrupted;
			break;
		}
		const Engine::DisplayEvents events = display.PumpEvents();
		if (!DeliverLifecycle(events, paused)) {
			end = RunEnd::WindowClosed;
			break;
		}
		if (Engine::ApplicationLifecycle::IsQuitRequested()) {
			end = RunEnd::QuitRequested;
			break;
		}
		Engine::Input::Device().PushEvents(events.Input);
		const Clock::time_point now = Clock::now();
		// Headless runs step by the frame time they stand for, so that a run of N frames spans N/60 s of game time.
		const float deltaTime = paced ? std::chrono::duration<float>(now - lastFrame).count()
		                              : std::chrono::duration<float>(frameTime).count();
		lastFrame = now;
		if (!paused) {
			display.BeginFrame(FrameColour(presented));
			Engine::FrameLoop::RunFrame(deltaTime);
			display.Present();
			++presented;
		}
		if (paced) {
			nextFrame = std::max(nextFrame + frameTime, Clock::now() - frameTime);
			std::this_thread::sleep_until(nextFrame);
		}
	}
	return presented;
}
} // namespace

int main(const int argc, char** argv) {
	std::string error;
	const std::optional<CommandLine> line =
	    CommandLine::Parse(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc), error);
	if (!line) {
		std::fprintf(stderr, "brenk: %s\n%.*s", error.c_str(), static_cast<int>(CommandLine::Usage().size()),
		             CommandLine::Usage().data());
		return 2;
	}
	if (line->ShowHelp) {
		std::printf("%.*s", static_cast<int>(CommandLine::Usage().size()), CommandLine::Usage().data());
		return 0;
	}
	Brenk::App::LaunchScenes::Register();
	const std::string firstScene = line->Scene.empty() ? std::string(Brenk::App::LaunchScenes::SPLASH) : line->Scene;
	const std::vector<std::string> known = Engine::SceneManager::RegisteredSceneNames();
	if (std::find(known.begin(), known.end(), firstScene) == known.end()) {
		std::string list;
		for (const std::string& name : known) {
			list += (list.empty() ? "" : ", ") + name;
		}
		std::fprintf(stderr, "brenk: unknown scene \"%s\"; the scenes are: %s\n", firstScene.c_str(), list.c_str());
		return 2;
	}
	// A sample keeps its record apart, so its "SAVE" never replaces the game's; the name is a registered one.
	if (!Brenk::App::LaunchScenes::IsLaunchScene(firstScene)) {
		const std::string folder = Engine::Application::PersistentDataPath() + "/samples/" + firstScene;
		setenv("BRENK_DATA_DIR", folder.c_str(), 1);
	}
	// From the start, so the console can show what went wrong while the game was starting up.
	Engine::DeveloperConsole::Install();
	const std::string logPath = Engine::Application::PersistentDataPath() + "/brenk.log";
	if (!Engine::Log::OpenFile(logPath)) {
		Debug::LogWarningCat("[App] The log file ", logPath, " could not be opened, logging to stderr only");
	}
	InputReplay* replay = nullptr;
	if (!line->ReplayPath.empty()) {
		std::unique_ptr<InputReplay> opened = InputReplay::Open(line->ReplayPath);
		if (opened == nullptr) {
			std::fprintf(stderr, "brenk: the recorded input \"%s\" could not be read\n", line->ReplayPath.c_str());
			return 2;
		}
		replay = &Engine::Input::Device().AddSource(std::move(opened));
	}
	std::signal(SIGINT, OnInterrupt);
	std::signal(SIGTERM, OnInterrupt);

	const std::unique_ptr<Display> display = OpenDisplay(line->Backend);
	if (display == nullptr) {
		Debug::LogError("[App] The display could not start");
		return 1;
	}
	Engine::Screen::Device().SetSize(display->Width(), display->Height());
	Engine::Screen::Device().SetDpi(display->Dpi());
	// Each frame's render phase draws the active scene's cameras into the display's frame.
	Engine::SceneRenderer::Attach(*display);
	// A window is played to on the sound card; headless and offscreen runs render sound into memory only.
	Engine::AudioOutput::Open(display->Backend() == DisplayBackend::Window ? Engine::AudioOutputMode::Device
	                                                                       : Engine::AudioOutputMode::Loopback);
	// The modules' cheats; the game scene holds the menu listing them.
	Quennel::GameTemplate::Coins::InstallCheats();
	Tarvo::Audio::AudioCheats::Install();
	Tarvo::Widgets::Cheats::FollowingHandUICheats::Install();
	Tarvo::Cheats::InstallCheats();
	if (line->Seed) {
		Engine::SharedRandom::SetSeed(*line->Seed);
		Tarvo::SeededRandom::LehmerRandom::GlobalInstance().SetSeed(*line->Seed);
	}
	Engine::SceneManager::LoadScene(firstScene);
	RunEnd end = RunEnd::FramesDone;
	const int presented = RunFrames(*display, *line, end);
	// Sent once on every orderly end: the game stores its record on this notice, and nothing else saves at exit.
	Engine::ApplicationLifecycle::NotifyQuit();
	Engine::Log::Write(Engine::LogType::Log, "[App] Quit notice sent: " + std::string(NameOf(end)));
	if (replay != nullptr && replay->PendingCount() > 0) {
		Debug::LogWarningCat("[App] ", replay->PendingCount(), " recorded input events were not played before the end");
	}
	bool saved = true;
	if (!line->ScreenshotPath.empty()) {
		if (presented == 0) {
			Debug::LogError("[App] No frame was presented, so there is no screenshot");
			saved = false;
		} else {
			saved = display->ReadPixels().SavePng(line->ScreenshotPath);
		}
	}
	Engine::SceneRenderer::Detach();
	return saved ? 0 : 1;
}
