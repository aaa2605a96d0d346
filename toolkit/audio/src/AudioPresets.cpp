/*
 * Configures a sound source for positional playback, either from a named template or from fixed
 * defaults. ApplyPreset looks the name up among the prototypes and copies the settings of the
 * sound source it finds there. An empty name, or one that leads to no source, ends in the base
 * preset, so the caller's source is configured on each path.
 */
#include "AudioPresets.h"

#include "toolkit/audio/AudioManager.h"

#include "foundations/core/Debug.h"

#include "engine/core/Prototypes.h"
#include "engine/core/SceneObject.h"

namespace Tarvo::Audio {
namespace {
using Engine::AudioSourceCurveType;

// Full 3D blend, no Doppler shift and custom rolloff. Clip, volume and pitch are left as they are.
void ApplyBasePreset(Engine::AudioSource& source) {
	source.SetMute(false);
	source.SetBypassEffects(false);
	source.SetBypassListenerEffects(false);
	source.SetBypassReverbZones(false);
	source.SetPlayOnAwake(false);
	source.SetPriority(128);
	source.SetPanStereo(0.0f);
	source.SetSpatialBlend(1.0f);
	source.SetReverbZoneMix(1.0f);
	source.SetDopplerLevel(0.0f);
	source.SetSpread(0.0f);
	source.SetRolloffMode(Engine::AudioRolloffMode::Custom);
	source.SetMinDistance(0.0f);
	source.SetMaxDistance(AudioManager::PRESET_AUDIO_SOURCE_MAX_DISTANCE);
}

void CopyPreset(Engine::AudioSource& source, const Engine::AudioSource& preset) {
	source.SetMute(preset.mute());
	source.SetBypassEffects(preset.bypassEffects());
	source.SetBypassListenerEffects(preset.bypassListenerEffects());
	source.SetBypassReverbZones(preset.bypassReverbZones());
	source.SetPriority(preset.priority());
	source.SetPanStereo(preset.panStereo());
	source.SetSpatialBlend(preset.spatialBlend());
	source.SetReverbZoneMix(preset.reverbZoneMix());
	source.SetDopplerLevel(preset.dopplerLevel());
	source.SetSpread(preset.spread());
	source.SetRolloffMode(preset.rolloffMode());
	// The curves are copied whatever the rolloff mode is, since three of them shape something
	// other than rolloff.
	for (const AudioSourceCurveType curve : {AudioSourceCurveType::CustomRolloff, AudioSourceCurveType::ReverbZoneMix,
	                                         AudioSourceCurveType::SpatialBlend, AudioSourceCurveType::Spread}) {
		source.SetCustomCurve(curve, preset.GetCustomCurve(curve));
	}
	// Minimum first: a source's maximum is kept above its minimum.
	source.SetMinDistance(preset.minDistance());
	source.SetMaxDistance(preset.maxDistance());
	// Forced off instead of copied, so a template that plays on awake cannot make the emitter
	// start by itself.
	source.SetPlayOnAwake(false);
}
} // namespace

void ApplyPreset(Engine::AudioSource& source, const std::string& preset) {
	if (preset.empty()) {
		ApplyBasePreset(source);
		return;
	}
	const Engine::SceneObject* model = Engine::Prototypes::Get(preset);
	// A missing template and a template without a source both give null here and share the
	// fallback below.
	const Engine::AudioSource* settings = model != nullptr ? model->GetComponent<Engine::AudioSource>() : nullptr;
	if (settings == nullptr) {
		ApplyBasePreset(source);
		Debug::LogWarningCat("[Sound] The preset ", preset, " has no sound source");
		return;
	}
	CopyPreset(source, *settings);
}
} // namespace Tarvo::Audio
