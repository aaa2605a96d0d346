#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace Engine {
namespace Detail {
class AudioSystem;
} // namespace Detail

/// How a positional source fades with its distance from the listener.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

/// Which of a source's custom curves to read or replace.
enum class AudioSourceCurveType { CustomRolloff = 0, SpatialBlend = 1, ReverbZoneMix = 2, Spread = 3 };

/// Plays clips from its object's position. Settings take effect at the end of the frame's LateUpdate, when every
/// source follows its transform; playback advances with real time and is not slowed by the time scale. Disabling
/// the source or its object stops it.
class AudioSource final : public Behaviour {
public:
	AudioSource();
	AudioSource(const AudioSource& other);
	~AudioSource() override;

	[[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
	/// Takes effect at the next Play.
	void SetClip(std::shared_ptr<AudioClip> clip) { m_Clip = std::move(clip); }
	[[nodiscard]] float volume() const { return m_Volume; }
	/// Clamped to [0, 1].
	void SetVolume(float volume);
	[[nodiscard]] float pitch() const { return m_Pitch; }
	/// Playback speed; values below 0.01 play at 0.01 (no reverse play).
	void SetPitch(float pitch) { m_Pitch = pitch; }
	[[nodiscard]] bool loop() const { return m_Loop; }
	void SetLoop(bool loop);
	[[nodiscard]] bool mute() const { return m_Mute; }
	void SetMute(bool mute) { m_Mute = mute; }
	[[nodiscard]] bool playOnAwake() const { return m_PlayOnAwake; }
	/// Plays the clip when the source is enabled on an active object.
	void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }
	[[nodiscard]] int priority() const { return m_Priority; }
	/// 0 (most important) to 256; kept for callers, every source plays.
	void SetPriority(int priority);
	[[nodiscard]] float panStereo() const { return m_PanStereo; }
	/// -1 left to 1 right; applies to the part of the sound that is not positional.
	void SetPanStereo(float pan);
	[[nodiscard]] float spatialBlend() const { return m_SpatialBlend; }
	/// 0 plays the sound as 2D, 1 fully positional (attenuated by distance); clamped to [0, 1].
	void SetSpatialBlend(float blend);
	[[nodiscard]] float reverbZoneMix() const { return m_ReverbZoneMix; }
	void SetReverbZoneMix(float mix) { m_ReverbZoneMix = mix; }
	[[nodiscard]] float spread() const { return m_Spread; }
	void SetSpread(float degrees) { m_Spread = degrees; }
	[[nodiscard]] float dopplerLevel() const { return m_DopplerLevel; }
	/// Scales the pitch shift of relative motion; 0 turns it off. Clamped to [0, 5].
	void SetDopplerLevel(float level);
	[[nodiscard]] AudioRolloffMode rolloffMode() const { return m_RolloffMode; }
	void SetRolloffMode(AudioRolloffMode mode) { m_RolloffMode = mode; }
	[[nodiscard]] float minDistance() const { return m_MinDistance; }
	/// Within it a positional sound plays at full volume. At least 0.
	void SetMinDistance(float distance);
	[[nodiscard]] float maxDistance() const { return m_MaxDistance; }
	/// Logarithmic: attenuation stops here; linear: silent from here; custom: the curve's time 1. Above minDistance.
	void SetMaxDistance(float distance);
	/// The custom roll-off curve maps distance / maxDistance to a gain; the other curves are kept for callers.
	[[nodiscard]] const AnimationCurve& GetCustomCurve(AudioSourceCurveType type) const;
	void SetCustomCurve(AudioSourceCurveType type, const AnimationCurve& curve);
	[[nodiscard]] bool bypassEffects() const { return m_BypassEffects; }
	void SetBypassEffects(bool bypass) { m_BypassEffects = bypass; }
	[[nodiscard]] bool bypassListenerEffects() const { return m_BypassListenerEffects; }
	void SetBypassListenerEffects(bool bypass) { m_BypassListenerEffects = bypass; }
	[[nodiscard]] bool bypassReverbZones() const { return m_BypassReverbZones; }
	void SetBypassReverbZones(bool bypass) { m_BypassReverbZones = bypass; }
	[[nodiscard]] const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_OutputGroup; }
	/// Null plays straight to the listener.
	void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_OutputGroup = std::move(group); }

	/// Plays the clip from its start (from the beginning again when playing); nothing without a clip or while the
	/// source is disabled.
	void Play();
	/// Stops the clip and every one-shot; the next Play starts over.
	void Stop();
	/// Holds the clip and the one-shots where they are.
	void Pause();
	/// Resumes what Pause held.
	void UnPause();
	/// Plays clip once over whatever plays, at volumeScale times the source's volume, with the source's settings.
	void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
	/// The clip or a one-shot is playing (a paused source is not).
	[[nodiscard]] bool isPlaying() const;
	/// Seconds into the clip.
	[[nodiscard]] float time() const;
	/// Moves the clip's play position; clamped to the clip.
	void SetTime(float seconds);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	friend class Detail::AudioSystem;

	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;
	template <typename Action> void ForEachVoice(const Action& action) const;

	std::shared_ptr<AudioClip> m_Clip;
	std::shared_ptr<AudioMixerGroup> m_OutputGroup;
	float m_Volume = 1.0f;
	float m_Pitch = 1.0f;
	bool m_Loop = false;
	bool m_Mute = false;
	bool m_PlayOnAwake = true;
	int m_Priority = 128;
	float m_PanStereo = 0.0f;
	float m_SpatialBlend = 0.0f;
	float m_ReverbZoneMix = 1.0f;
	float m_Spread = 0.0f;
	float m_DopplerLevel = 1.0f;
	AudioRolloffMode m_RolloffMode = AudioRolloffMode::Logarithmic;
	float m_MinDistance = 1.0f;
	float m_MaxDistance = 500.0f;
	AnimationCurve m_Curves[4];
	bool m_BypassEffects = false;
	bool m_BypassListenerEffects = false;
	bool m_BypassReverbZones = false;

	/// Backend voices: the clip's, 0 until first played, then the one-shots'.
	int m_Voice = 0;
	struct OneShot {
		int Voice;
		float VolumeScale;
		std::shared_ptr<AudioClip> Clip;
	};
	std::vector<OneShot> m_OneShots;
	Vector3 m_LastPosition;
	bool m_HasLastPosition = false;
};
} // namespace Engine
