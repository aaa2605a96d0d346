#pragma once

#include "devtools/audio_demo/DEMO_AudioEvents.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

#include <memory>

namespace Tarvo::Audio::Demo {
using ::Tarvo::AudioManager::Demo::DEMO_AudioEvents;

/// Plays, stops and pauses one sample sound event on its keys, tested once per frame in that order.
class DEMO_AudioTrigger2D : public Engine::Behaviour {
public:
	/// Stops the last sound first when asked to, then plays.
	void PlaySound();
	/// Every playing instance of the event, then the last used source, fade out.
	void StopSound();
	/// The last used source paused, or resumed when paused; nothing before the first play.
	void PauseSound();
	/// Plays the event as a 2D sound and keeps its source.
	virtual void Play();

	[[nodiscard]] bool AudioPaused() const { return m_AudioPaused; }
	[[nodiscard]] const SoundSource& UsedSource() const { return m_UsedSource; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	DEMO_AudioEvents m_AudioEnum = DEMO_AudioEvents::None;
	bool m_IsLooping = false;
	bool m_StopLastSound = true;
	float m_DelayToStart = 0.0f;
	float m_TimeToFadeInSound = 0.0f;
	float m_TimeToFadeOutSound = 0.25f;
	bool m_UseCustomVolume = false;
	float m_CustomVolume = 0.75f;
	Engine::KeyCode m_StartKeycode = Engine::KeyCode::T;
	Engine::KeyCode m_StopKeycode = Engine::KeyCode::T;
	Engine::KeyCode m_PauseKeycode = Engine::KeyCode::T;

protected:
	void Update() override;
	[[nodiscard]] std::optional<float> Volume() const;

	bool m_AudioPaused = false;
	SoundSource m_UsedSource;
};

/// The same trigger as a 3D sound on its own object.
class DEMO_AudioTrigger3D : public DEMO_AudioTrigger2D {
public:
	void Play() override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Tarvo::Audio::Demo
