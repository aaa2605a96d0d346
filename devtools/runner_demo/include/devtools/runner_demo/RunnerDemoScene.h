#pragma once

#include "devtools/sample_game_demo/SampleGameScenes.h"

#include <string_view>

namespace Quennel::RunnerTemplate {
/// The runner template's sample: the template's sample game playing one level, a runner on a path joined from three
/// pieces, shifted sideways by the finger and collecting coins up to the finish line that wins the level.
class RunnerDemoScene {
public:
	/// Not "DEMO_RunnerTemplate": a scene of that name takes the packaged runner's sound events.
	static constexpr std::string_view NAME = "DEMO_Runner";
	/// The registered template of the runner's level.
	static constexpr std::string_view LEVEL = "RunnerLevel";

	static GameTemplate::Snippets::Demo::SampleGameScenes::GameParts Build();
	static void Register();
};
} // namespace Quennel::RunnerTemplate
