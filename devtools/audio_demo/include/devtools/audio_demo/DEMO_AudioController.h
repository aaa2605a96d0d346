#pragma once

#include "toolkit/audio/AudioData.h"

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

#include <memory>

namespace Tarvo::Audio::Demo {
/// Keys that switch, stop, pause and set the volume of the audio manager, tested once per frame in a fixed order.
class DEMO_AudioController : public Engine::Behaviour {
public:
	/// O: all audio on or off.
	void EnableAllSounds();
	/// I: the audio of m_EnableSoundType on or off.
	void EnableSoundType();
	/// A: the sounds of m_StopSoundType faded out over 0.25 s.
	void StopSoundType();
	/// M: the main volume set to m_GlobalVolumeValue.
	void SetGlobalVolume();
	/// P: everything paused, or resumed when paused.
	void PauseAllSounds();
	/// M: the sounds of m_PauseSoundType paused, or resumed when paused.
	void PauseSoundsType();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	Engine::KeyCode m_StopAllSoundsKeyCode = Engine::KeyCode::O;
	SoundType m_EnableSoundType = SoundType::SoundEffect;
	Engine::KeyCode m_EnableSoundTypeKeyCode = Engine::KeyCode::I;
	Engine::KeyCode m_PauseAllSoundsKeyCode = Engine::KeyCode::P;
	SoundType m_PauseSoundType = SoundType::SoundEffect;
	Engine::KeyCode m_PauseSoundTypeKeyCode = Engine::KeyCode::M;
	SoundType m_StopSoundType = SoundType::SoundEffect;
	Engine::KeyCode m_StopSoundTypeKeyCode = Engine::KeyCode::A;
	Engine::KeyCode m_SetVolumeOnKeyCode = Engine::KeyCode::K;
	Engine::KeyCode m_SetVolumeOffKeyCode = Engine::KeyCode::L;
	Engine::KeyCode m_SetGlobalVolumeKeyCode = Engine::KeyCode::M;
	float m_GlobalVolumeValue = 0.8f;

protected:
	void Update() override;
};
} // namespace Tarvo::Audio::Demo
