#pragma once

#include "AudioBackend.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Subscription.h"
#include "engine/math/Quaternion.h"

#include <memory>
#include <vector>

namespace Engine {
class AudioListener;
class AudioSource;
} // namespace Engine

namespace Engine::Detail {
/// The one audio output and the sources and listeners it serves; after the frame's LateUpdate it moves the sources
/// to their transforms, advances the output and retires finished one-shots.
class AudioSystem {
public:
	[[nodiscard]] static AudioSystem& Get();
	/// False once the system is torn down at exit, when late destructors must leave it alone.
	[[nodiscard]] static bool IsAlive();

	AudioSystem(const AudioSystem&) = delete;
	AudioSystem& operator=(const AudioSystem&) = delete;
	~AudioSystem();

	void Open(AudioOutputMode mode);
	[[nodiscard]] AudioOutputMode Mode();
	[[nodiscard]] AudioBackend& Backend();

	void Add(AudioSource& source);
	void Remove(AudioSource& source);
	void AddListener(AudioListener& listener);
	void RemoveListener(AudioListener& listener);
	/// Applies the source's settings to its voices now, so a sound that starts mid-frame starts right.
	void Sync(AudioSource& source);
	/// Makes the source's clip voice when it has none; 0 when the backend has no voice left.
	[[nodiscard]] int VoiceOf(AudioSource& source);
	void ReleaseVoices(AudioSource& source);

private:
	struct ListenerPose {
		Vector3 Position;
		Quaternion Rotation;
		Vector3 Motion;
	};

	AudioSystem();
	void Update();
	void Reset();
	void OpenBackend(AudioOutputMode mode);
	[[nodiscard]] ListenerPose Listener() const;
	[[nodiscard]] VoiceSettings SettingsOf(const AudioSource& source, const ListenerPose& listener,
	                                       const Vector3& sourceMotion) const;

	std::unique_ptr<AudioBackend> m_Backend;
	AudioOutputMode m_Mode = AudioOutputMode::Loopback;
	std::vector<AudioSource*> m_Sources;
	std::vector<AudioListener*> m_Listeners;
	Vector3 m_LastListenerPosition;
	bool m_HasListenerPosition = false;
	float m_FrameSeconds = 0.0f;
	Subscription m_UpdateHook;
	Subscription m_ResetHook;
};

/// Gain of a positional sound at distance from the listener, before the spatial blend.
[[nodiscard]] float DistanceGain(const AudioSource& source, float distance);
} // namespace Engine::Detail
