#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"

#include <memory>

namespace Engine {
namespace {
// Made on first use so that whoever reads input first also plugs the poll into the frame loop; there is no other
// start-up order to rely on.
struct Devices {
	std::unique_ptr<InputDevice> InputState = std::make_unique<InputDevice>();
	std::unique_ptr<ScreenDevice> ScreenState = std::make_unique<ScreenDevice>();
	Subscription PollHook;
	Subscription ResetHook;

	Devices() {
		PollHook = FrameLoop::AddPhaseHook(FramePhase::MainThreadQueue,
		                                   [this] { InputState->BeginFrame(Time::FrameCount()); });
		ResetHook = EngineState::AddResetHook([this] {
			InputState = std::make_unique<InputDevice>();
			ScreenState = std::make_unique<ScreenDevice>();
		});
	}

	static Devices& Get() {
		static Devices devices;
		return devices;
	}
};
} // namespace

InputDevice& Input::Device() {
	return *Devices::Get().InputState;
}

Touch Input::GetTouch(const int index) {
	if (const std::optional<Touch> touch = Device().GetTouch(index)) {
		return *touch;
	}
	Log::Write(LogType::Warning, "[Input] No touch at index " + std::to_string(index));
	return {};
}

ScreenDevice& Screen::Device() {
	return *Devices::Get().ScreenState;
}
} // namespace Engine
