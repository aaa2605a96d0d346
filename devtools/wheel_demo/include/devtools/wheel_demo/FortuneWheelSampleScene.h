#pragma once

#include <string_view>

namespace Engine {
class Button;
}

namespace Tarvo::Widgets {
class RewardedAdButton;
}

namespace Tarvo::FortuneWheel {
class FortuneWheel;
class FortuneWheelContainer;
class TicketManager;
} // namespace Tarvo::FortuneWheel

namespace Tarvo::FortuneWheel::Demo {
class FortuneWheelSampleDataManager;

/// The fortune-wheel sample: the packaged template's game, data and interface managers around the wheel's screen,
/// with free spins first and then spins paid by a rewarded video.
class FortuneWheelSampleScene {
public:
	static constexpr std::string_view NAME = "DEMO_FortuneWheel";

	struct Parts {
		FortuneWheel* Wheel = nullptr;
		FortuneWheelContainer* Container = nullptr;
		TicketManager* Tickets = nullptr;
		FortuneWheelSampleDataManager* Data = nullptr;
		Engine::Button* FreeSpin = nullptr;
		Widgets::RewardedAdButton* RewardedSpin = nullptr;
	};

	static Parts Build();
	static void Register();
};
} // namespace Tarvo::FortuneWheel::Demo
