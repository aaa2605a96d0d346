#pragma once

#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/WagonTrigger.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
class WagonModel;

/// A single passenger on the track that boards when a wagon touches it.
class CollectiblePassenger : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, CollectiblePassenger& component);

	/// The passenger takes the next free seat and jumps at once.
	virtual void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<WagonTrigger> m_WagonTrigger;
	Engine::Handle<StickmanBehaviour> m_StickmanBehaviour;

protected:
	void Start() override;

private:
	Engine::ComponentSubscription m_TriggerSubscription;
};
} // namespace Mirrowick::Brenk
