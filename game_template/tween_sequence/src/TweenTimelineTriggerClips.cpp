/*
 * Implements the two cue clips, which fire once when their clip begins instead of tweening over
 * its length. Each clip reads its JSON fields, and CreateBehaviour copies them into a behaviour
 * whose OnClipBegin plays the sound or the particle effect. Wrong types and unknown names throw
 * with the field's name.
 */
#include "game_template/tween_sequence/TweenTimelineAudioTriggerBehaviour.h"
#include "game_template/tween_sequence/TweenTimelineAudioTriggerClip.h"
#include "game_template/tween_sequence/TweenTimelineParticleTriggerBehaviour.h"
#include "game_template/tween_sequence/TweenTimelineParticleTriggerClip.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace Quennel::TweenSequence {
namespace {
// The caller works out ok from the value's type, and the value is returned by reference so that
// the conversion can be chained to the check. For m_ClearBeforePlay set to 1 the message is "field
// m_ClearBeforePlay: not a bool".
const Engine::Json& Field(const Engine::Json& value, const std::string& name, const bool ok, const char* what) {
	if (!ok) {
		throw std::invalid_argument("field " + name + ": not " + what);
	}
	return value;
}
} // namespace

void TweenTimelineAudioTriggerClip::ReadFields(const Engine::Json& fields) {
	for (const auto& [name, value] : fields.Items()) {
		if (name != "m_AudioEvent") {
			throw std::invalid_argument("field " + name + ": unknown");
		}
		m_AudioEvent = Field(value, name, value.IsInteger(), "an integer").AsInt();
	}
}

std::unique_ptr<Engine::SequenceClipBehaviour>
TweenTimelineAudioTriggerClip::CreateBehaviour(const Engine::SequenceReferences& /*references*/) const {
	auto behaviour = std::make_unique<TweenTimelineAudioTriggerBehaviour>();
	behaviour->m_AudioEvent = m_AudioEvent;
	return behaviour;
}

void TweenTimelineAudioTriggerBehaviour::OnClipBegin(const Engine::SequenceFrame& /*frame*/) {
	Tarvo::Audio::AudioManager::Play(Tarvo::Audio::AudioManager::IntToMainEnum(m_AudioEvent), false, std::nullopt,
	                                 std::nullopt, 0.0f, 0.0f);
}

void TweenTimelineParticleTriggerClip::ReadFields(const Engine::Json& fields) {
	for (const auto& [name, value] : fields.Items()) {
		if (name == "m_ParticleSystem") {
			m_ParticleSystem = Field(value, name, value.IsString(), "a name").AsString();
		} else if (name == "m_IncludeChildren" || name == "m_ClearBeforePlay") {
			(name == "m_IncludeChildren" ? m_IncludeChildren : m_ClearBeforePlay) =
			    Field(value, name, value.IsBool(), "a bool").AsBool();
		} else {
			throw std::invalid_argument("field " + name + ": unknown");
		}
	}
}

std::unique_ptr<Engine::SequenceClipBehaviour>
TweenTimelineParticleTriggerClip::CreateBehaviour(const Engine::SequenceReferences& references) const {
	auto behaviour = std::make_unique<TweenTimelineParticleTriggerBehaviour>();
	// An unresolved name is no error here: the behaviour's particle system stays unset and its
	// OnClipBegin returns without playing.
	if (Engine::SceneObject* const object = references.Resolve(m_ParticleSystem)) {
		behaviour->m_ParticleSystem = object->GetComponent<Engine::ParticleSystem>();
	}
	behaviour->m_IncludeChildren = m_IncludeChildren;
	behaviour->m_ClearBeforePlay = m_ClearBeforePlay;
	return behaviour;
}

void TweenTimelineParticleTriggerBehaviour::OnClipBegin(const Engine::SequenceFrame& /*frame*/) {
	// The effect is fetched anew at each begin, so one that is no longer there is skipped.
	Engine::ParticleSystem* const effect = m_ParticleSystem.Get();
	if (effect == nullptr) {
		return;
	}
	// Clearing has to come before Play, so that particles left from earlier vanish and a fresh
	// cycle starts. With the flag off, they stay alive beside the new ones.
	if (m_ClearBeforePlay) {
		effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
	}
	effect->Play(m_IncludeChildren);
}
} // namespace Quennel::TweenSequence
