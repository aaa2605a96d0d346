#pragma once

namespace Tarvo::AudioManager::Demo {
/// The audio package's sample sound events, heard only when the game's main code module declares none.
enum class DEMO_AudioEvents {
	None = 0,
	Solo_OneShot = 1,
	Solo_Loop = 2,
	Multi_OneShot = 3,
	Multi_Loop = 4,
	AmbienceMusic = 5,
	Coin = 6,
};

/// Makes DEMO_AudioEvents known as the marked enumeration of the module "Tarvo.AudioManager.Demo"; calling it again
/// does nothing.
void RegisterDemoAudioEvents();
} // namespace Tarvo::AudioManager::Demo
