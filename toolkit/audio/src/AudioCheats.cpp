/*
 * Registers a toggle cheat that mutes or restores ambience through its mixer volume alone, so
 * ambience sounds keep running while silent; the cheat is unknown to the registry until Install
 * has run.
 */
#include "toolkit/audio/AudioCheats.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/ToggleCheatAttribute.h"

namespace Tarvo::Audio {
void AudioCheats::Install() {
	Engine::Reflection::CheatRegistry::Register(
	    "Tarvo.AudioManager.Cheats", "AudioCheats", "ToggleAmbience",
	    Engine::Reflection::ToggleCheatAttribute("Enable ambience sounds", true), &AudioCheats::ToggleAmbience);
}

void AudioCheats::ToggleAmbience(const bool toggleValue) {
	if (toggleValue) {
		AudioManager::AmbienceVolumeOn();
	} else {
		AudioManager::AmbienceVolumeOff();
	}
}
} // namespace Tarvo::Audio
