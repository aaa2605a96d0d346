#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
class Slider;
class Text;
class Toggle;
} // namespace Engine

namespace Tarvo::Controls::Demo {
class ControlLibDemo;
class InputRecorderDemo;

/// The control library's two samples: the controls' switches and thresholds, and the touch feedback.
class ControlsDemoScenes {
public:
	static constexpr std::string_view CONTROL_LIB = "DEMO_ControlLib";
	static constexpr std::string_view INPUT_RECORDER = "DEMO_InputRecorder";

	struct ControlLibParts {
		ControlLibDemo* Demo = nullptr;
		Engine::Toggle* ControlsStarted = nullptr;
		Engine::Toggle* SwipeOnMove = nullptr;
		Engine::Slider* Distance = nullptr;
		Engine::Slider* Time = nullptr;
		Engine::Toggle* LockA = nullptr;
		Engine::Toggle* LockB = nullptr;
	};
	struct InputRecorderParts {
		InputRecorderDemo* Demo = nullptr;
		Engine::SceneObject* Template = nullptr;
	};

	static ControlLibParts BuildControlLib();
	static InputRecorderParts BuildInputRecorder();
	/// Registers both scenes under their names.
	static void Register();
};
} // namespace Tarvo::Controls::Demo
