#pragma once

#include <string_view>

namespace Quennel::Demos {
class DEMO_LevelSpawner;

/// The template level creator's sample: a hand-made level or one made from the seed, behind two buttons, run by a
/// character steered with Q and D through two kinds of path switchers, followed by a smoothed camera.
class LevelCreatorDemoScene {
public:
	static constexpr std::string_view NAME = "DEMO_LevelCreator";

	/// Builds the scene with a made level in place.
	static DEMO_LevelSpawner& Build();
	static void Register();
};
} // namespace Quennel::Demos
