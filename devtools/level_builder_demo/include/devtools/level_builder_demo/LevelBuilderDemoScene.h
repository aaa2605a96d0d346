#pragma once

#include <string_view>

namespace Tarvo::LevelBuilder::Demo {
class DEMO_LevelManager;

/// The level builder's sample: two hand-made levels and two builders over one brick catalogue, behind four buttons.
class LevelBuilderDemoScene {
public:
	static constexpr std::string_view NAME = "DEMO_LevelManager";

	static DEMO_LevelManager& Build();
	static void Register();
};
} // namespace Tarvo::LevelBuilder::Demo
