#pragma once

#include <string_view>

namespace Engine {
class Button;
}

namespace Tarvo::Leaderboard {
class LeaderboardManager;
}

namespace Tarvo::Leaderboard::Demo {
/// The leaderboard's sample: the list around the sample player at rank 100000, a button that scores and one that
/// scores and climbs.
class LeaderboardDemoScene {
public:
	static constexpr std::string_view NAME = "DEMO_LeaderboardPlayer";
	static constexpr std::string_view PSEUDONYMS = "Leaderboard/DEMO_Pseudonyms";

	struct Parts {
		LeaderboardManager* Manager = nullptr;
		Engine::Button* Score = nullptr;
		Engine::Button* Climb = nullptr;
	};

	static Parts Build();
	static void Register();
};
} // namespace Tarvo::Leaderboard::Demo
