/*
 * Bends the tick as knobs push past it, lets it fall back between them and plays a sound when a
 * knob arrives. Rotation events set the angle while a knob is within m_KnobSize degrees, and
 * Update takes care of the sound and the return to rest.
 */
#include "meta_packages/fortune_wheel/Tick.h"

#include "meta_packages/fortune_wheel/FortuneWheel.h"
#include "meta_packages/fortune_wheel/WheelAngles.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tarvo::FortuneWheel {
Tick::Tick(const Tick& other)
    : Behaviour(other), m_Wheel(other.m_Wheel), m_KnobSize(other.m_KnobSize), m_GravityForce(other.m_GravityForce),
      m_HitSoundEvent(other.m_HitSoundEvent) {}

void Tick::Awake() {
	if (FortuneWheel* const wheel = m_Wheel.Get()) {
		m_RotatingSubscription =
		    wheel->OnWheelRotating.Subscribe([this](const float speed) { OnWheelRotating(speed); });
	}
}

float Tick::DistanceToKnob() const {
	const FortuneWheel* const wheel = m_Wheel.Get();
	if (wheel == nullptr || wheel->Slots().empty()) {
		return 0.0f;
	}
	const float sector = 360.0f / static_cast<float>(wheel->Slots().size());
	return DistanceToNearestKnob(wheel->transform().eulerAngles().z, sector);
}

void Tick::OnWheelRotating(const float speed) {
	const float distance = DistanceToKnob();
	// A knob size of zero or less also returns here, so the division below cannot be by zero.
	if (std::fabs(distance) >= m_KnobSize) {
		return;
	}
	const float direction = speed >= 0.0f ? 1.0f : -1.0f;
	// Runs from 0 at the negative edge of the knob's range to 1 at the positive edge. With a knob
	// size of 10 and a distance of 5 it is (5 + 10) / 20 = 0.75, which bends the tick to -33.75
	// degrees, or to 11.25 when it leans the other way.
	const float pushed = (distance + m_KnobSize) / (2.0f * m_KnobSize);
	// A bent tick keeps its side until it is back at zero; the direction of turning decides for a
	// resting tick alone.
	if (m_Angle > 0.0f || (m_Angle == 0.0f && direction < 0.0f)) {
		SetAngle(45.0f * (1.0f - pushed));
	} else {
		SetAngle(-45.0f * pushed);
	}
}

void Tick::Update() {
	if (std::fabs(DistanceToKnob()) < m_KnobSize) {
		// The flag stays set until the knob has left, which gives one sound per arrival however
		// long the knob rests there.
		if (!m_CollidesWithKnob) {
			Audio::AudioManager::Play(Audio::AudioManager::IntToMainEnum(m_HitSoundEvent));
			m_CollidesWithKnob = true;
		}
		return;
	}
	m_CollidesWithKnob = false;
	const float step = m_GravityForce * Engine::Time::DeltaTime();
	// Goes straight to zero once a step would reach it; a full step there would overshoot and
	// leave the tick swinging about zero.
	SetAngle(std::fabs(m_Angle) <= step ? 0.0f : m_Angle - (m_Angle > 0.0f ? step : -step));
}

void Tick::SetAngle(const float angle) {
	m_Angle = angle;
	transform().SetEulerAngles({0.0f, 0.0f, angle});
}

void Tick::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Wheel);
}
} // namespace Tarvo::FortuneWheel
