#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Tarvo::FortuneWheel {
class FortuneWheel;

/// The wheel's pointer: a flapper that the knobs bend as they pass under it, clicking once per knob, and that falls
/// back to rest between knobs. Its bend shifts which slot counts as selected.
class Tick : public Engine::Behaviour {
public:
	Tick() = default;
	Tick(const Tick& other);
	Tick& operator=(const Tick&) = delete;

	[[nodiscard]] float Angle() const { return m_Angle; }
	/// Stores the bend and turns the tick to it in world space.
	void SetAngle(float angle);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<FortuneWheel> m_Wheel;
	/// Half-width in degrees of the zone around each knob in which it touches the tick.
	float m_KnobSize = 10.0f;
	/// Degrees per second at which a free tick returns to rest.
	float m_GravityForce = 350.0f;
	/// The sound event of the game's enumeration played at each knob.
	int m_HitSoundEvent = 0;

protected:
	void Awake() override;
	void Update() override;

private:
	void OnWheelRotating(float speed);
	/// Signed degrees from the wheel's angle to its nearest knob; 0 without a wheel or slots.
	[[nodiscard]] float DistanceToKnob() const;

	float m_Angle = 0.0f;
	bool m_CollidesWithKnob = false;
	Engine::Subscription m_RotatingSubscription;
};
} // namespace Tarvo::FortuneWheel
