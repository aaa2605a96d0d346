#pragma once

#include <string_view>

namespace Tarvo::Audio {
class AudioEventsData;
}

namespace Tarvo::Audio::Demo {
class DEMO_AudioController;
class DEMO_AudioTrigger2D;
class DEMO_AudioTrigger3D;

/// The audio manager's sample: its controller keys, a 2D trigger on T and a looping 3D trigger on Y, U and J, over
/// the sample's own event table.
class AudioDemoScene {
public:
	static constexpr std::string_view NAME = "DEMO_Audio";
	/// The sample's event table among the resources.
	static constexpr std::string_view EVENT_TABLE = "Sounds/DemoAudioEvents";

	struct Parts {
		DEMO_AudioController* Controller = nullptr;
		DEMO_AudioTrigger2D* Trigger2D = nullptr;
		DEMO_AudioTrigger3D* Trigger3D = nullptr;
	};

	static Parts Build();
	static void Register();
};
} // namespace Tarvo::Audio::Demo
