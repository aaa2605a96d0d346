#pragma once

#include <string_view>

namespace Quennel::RunnerTemplate {
class RunnerBehaviour;

/// The runner template's sample: a runner on a path joined from three pieces, shifted sideways by the finger,
/// collecting coins up to the finish line; a tap in the menu starts it, the finish wins the level.
class RunnerDemoScene {
public:
	/// Not "DEMO_RunnerTemplate": a scene of that name takes the packaged runner's sound events.
	static constexpr std::string_view NAME = "DEMO_Runner";

	static RunnerBehaviour& Build();
	static void Register();
};
} // namespace Quennel::RunnerTemplate
