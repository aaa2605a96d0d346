#pragma once

#include <string_view>

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace Tarvo::Graffiti::Demo {
class GraffitiDemo;

/// The graffiti sample: a spray following the finger over a drawing texture that keeps its trail, a row of colour
/// buttons and a clear button.
class GraffitiDemoScene {
public:
	static constexpr std::string_view NAME = "DEMO_Graffiti";

	struct Parts {
		GraffitiDemo* Demo = nullptr;
		Engine::SceneObject* Spray = nullptr;
		Engine::Button* Clear = nullptr;
	};

	static Parts Build();
	static void Register();
};
} // namespace Tarvo::Graffiti::Demo
