/*
 * Turns key presses into play, stop and pause calls for one event. Both triggers share the key
 * handling and differ in Play, which stores the source that later stops and pauses act on.
 */
#include "devtools/audio_demo/DEMO_AudioTrigger2D.h"

#include "engine/input/Input.h"

namespace Tarvo::Audio::Demo {
void DEMO_AudioTrigger2D::Update() {
	using Engine::Input;
	if (Input::GetKeyDown(m_StartKeycode)) {
		PlaySound();
	}
	if (Input::GetKeyDown(m_StopKeycode)) {
		StopSound();
	}
	if (Input::GetKeyDown(m_PauseKeycode)) {
		PauseSound();
	}
}

std::optional<float> DEMO_AudioTrigger2D::Volume() const {
	return m_UseCustomVolume ? std::optional<float>(m_CustomVolume) : std::nullopt;
}

void DEMO_AudioTrigger2D::PlaySound() {
	if (m_StopLastSound) {
		StopSound();
	}
	// A new sound starts unpaused, so the next pause press must pause it, not resume it.
	m_AudioPaused = false;
	Play();
}

void DEMO_AudioTrigger2D::Play() {
	m_UsedSource = AudioManager::Play(m_AudioEnum, m_IsLooping, 1.0f, Volume(), m_TimeToFadeInSound, m_DelayToStart);
}

void DEMO_AudioTrigger2D::StopSound() {
	AudioManager::Stop(m_AudioEnum, m_TimeToFadeOutSound);
	if (m_UsedSource) {
		AudioManager::Stop(m_AudioEnum, m_UsedSource, m_TimeToFadeOutSound);
	}
}

void DEMO_AudioTrigger2D::PauseSound() {
	if (!m_UsedSource) {
		return;
	}
	m_AudioPaused = !m_AudioPaused;
	if (m_AudioPaused) {
		AudioManager::Pause(m_UsedSource);
	} else {
		AudioManager::Unpause(m_UsedSource);
	}
}

void DEMO_AudioTrigger3D::Play() {
	// Play can be called directly, bypassing PlaySound, so the previous sound is stopped here too.
	if (m_StopLastSound) {
		StopSound();
	}
	m_UsedSource =
	    AudioManager::Play(m_AudioEnum, &transform(), m_IsLooping, 1.0f, Volume(), m_TimeToFadeInSound, m_DelayToStart);
}
} // namespace Tarvo::Audio::Demo
