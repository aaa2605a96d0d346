/*
 * Registers an enabled listener with the audio system and withdraws it on disable, unless that
 * system is already gone.
 */
#include "engine/audio/AudioListener.h"

#include "AudioSystem.h"

namespace Engine {
void AudioListener::OnEnable() {
	Detail::AudioSystem::Get().AddListener(*this);
}

void AudioListener::OnDisable() {
	if (Detail::AudioSystem::IsAlive()) {
		Detail::AudioSystem::Get().RemoveListener(*this);
	}
}
} // namespace Engine
