/*
 * Maps key presses to static calls on the audio manager. Update polls the keys and calls one
 * method per key, and each toggle asks the manager for its present state and requests the
 * opposite, so no on or off flag is kept here that could drift from it.
 */
#include "devtools/audio_demo/DEMO_AudioController.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/input/Input.h"

namespace Tarvo::Audio::Demo {
void DEMO_AudioController::Update() {
	using Engine::Input;
	if (Input::GetKeyDown(m_StopAllSoundsKeyCode)) {
		EnableAllSounds();
	}
	if (Input::GetKeyDown(m_EnableSoundTypeKeyCode)) {
		EnableSoundType();
	}
	if (Input::GetKeyDown(m_StopSoundTypeKeyCode)) {
		StopSoundType();
	}
	// M is also the default key for pausing a sound type, so one press sets the volume here and
	// toggles that pause further down in the same frame.
	if (Input::GetKeyDown(m_SetGlobalVolumeKeyCode)) {
		SetGlobalVolume();
	}
	if (Input::GetKeyDown(m_PauseAllSoundsKeyCode)) {
		PauseAllSounds();
	}
	if (Input::GetKeyDown(m_PauseSoundTypeKeyCode)) {
		PauseSoundsType();
	}
	if (Input::GetKeyDown(m_SetVolumeOnKeyCode)) {
		AudioManager::VolumeOn();
	}
	if (Input::GetKeyDown(m_SetVolumeOffKeyCode)) {
		AudioManager::VolumeOff();
	}
}

void DEMO_AudioController::EnableAllSounds() {
	AudioManager::SetAudioEnabled(!AudioManager::IsAudioEnable());
}

void DEMO_AudioController::EnableSoundType() {
	// Query and change use the same type, so the other types keep their setting.
	AudioManager::SetAudioEnabled(!AudioManager::IsAudioEnable(m_EnableSoundType), m_EnableSoundType);
}

void DEMO_AudioController::StopSoundType() {
	AudioManager::StopSoundsType(m_StopSoundType, 0.25f);
}

void DEMO_AudioController::SetGlobalVolume() {
	AudioManager::SetVolume(m_GlobalVolumeValue);
}

void DEMO_AudioController::PauseAllSounds() {
	if (AudioManager::IsAudioPause()) {
		AudioManager::AudioUnpause();
	} else {
		AudioManager::AudioPause();
	}
}

void DEMO_AudioController::PauseSoundsType() {
	if (AudioManager::IsAudioPause(m_PauseSoundType)) {
		AudioManager::Unpause(m_PauseSoundType);
	} else {
		AudioManager::Pause(m_PauseSoundType);
	}
}
} // namespace Tarvo::Audio::Demo
