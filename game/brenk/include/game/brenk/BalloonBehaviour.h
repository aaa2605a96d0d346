#pragma once

#include "game/brenk/ObjectKillerBehaviour.h"

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <vector>

namespace Mirrowick::Brenk {
/// The balloon a flyer hangs from.
class BalloonBehaviour : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, BalloonBehaviour& component);

	/// Plays every balloon animation, then the balloon destroys itself after its killer's delay.
	void FlyAway();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	std::vector<Engine::Handle<Tarvo::TweenAnimators::TweenAnimator>> m_BalloonAnimations;
	Engine::Handle<ObjectKillerBehaviour> m_BalloonObjectKiller;
};
} // namespace Mirrowick::Brenk
