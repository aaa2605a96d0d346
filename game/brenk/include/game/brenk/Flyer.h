#pragma once

#include "game/brenk/BalloonBehaviour.h"
#include "game/brenk/CollectiblePassenger.h"

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// A passenger hanging from a balloon: it boards like a collectible passenger and the balloon flies away; a flyer of
/// the run-out is counted by the level manager.
class Flyer : public CollectiblePassenger {
public:
	static constexpr float RIG_DEFAULT_Y = 2.75f;

	static void FromJson(const Engine::Json& json, Flyer& component);

	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Mirrowick::Brenk::BalloonBehaviour> BalloonBehaviour;
	Engine::Handle<Engine::Transform> m_RigTransform;
	bool m_IsEndLevelFlyers = false;
};
} // namespace Mirrowick::Brenk
