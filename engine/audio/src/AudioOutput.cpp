/*
 * Forwards the public output controls to the shared audio system; the sample view comes straight
 * from whichever backend is open.
 */
#include "engine/audio/AudioOutput.h"

#include "AudioSystem.h"

namespace Engine {
namespace {
constexpr int FREQUENCY = 48000;
}

void AudioOutput::Open(const AudioOutputMode mode) {
	Detail::AudioSystem::Get().Open(mode);
}

AudioOutputMode AudioOutput::Mode() {
	return Detail::AudioSystem::Get().Mode();
}

int AudioOutput::Frequency() {
	return FREQUENCY;
}

std::span<const float> AudioOutput::LastFrameSamples() {
	return Detail::AudioSystem::Get().Backend().LastSamples();
}
} // namespace Engine
