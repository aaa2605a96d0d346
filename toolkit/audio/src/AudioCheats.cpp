#include "toolkit/audio/AudioCheats.h"

#include "toolkit/audio/AudioManager.h"

namespace Tarvo::Audio {
// Declared to the cheat menu as the toggle "Enable ambience sounds", default on, by the cheat registration.
void AudioCheats::ToggleAmbience(const bool toggleValue) {
	if (toggleValue) {
		AudioManager::AmbienceVolumeOn();
	} else {
		AudioManager::AmbienceVolumeOff();
	}
}
} // namespace Tarvo::Audio
