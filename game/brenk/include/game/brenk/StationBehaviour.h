#pragma once

#include "game/brenk/ObjectInstantiator.h"
#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/WagonTrigger.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <vector>

namespace Mirrowick::Brenk {
class WagonModel;

/// A group of passengers beside the track: when the front of the train passes its trigger they all board, in a random
/// order, one after another.
class StationBehaviour : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, StationBehaviour& component);

	/// Creates the passengers of every spawner whose object is active, shuffles them and listens to the trigger; runs
	/// at the station's first frame unless a size was set before.
	void Initialize();
	/// Replaces the passengers by count new ones shared between the active, enabled spawners (the last one takes
	/// what is left, possibly 0 or less, which creates nothing). The old passengers go at the end of the frame.
	void SetStickmanCount(int count);
	/// The sum of m_ObjectCount over the enabled spawners.
	[[nodiscard]] int GetStickmanCount() const;
	/// The spawners that are active and enabled.
	[[nodiscard]] int ObjectInstantiatorCount() const;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	std::vector<Engine::Handle<ObjectInstantiator>> m_ObjectInstantiators;
	Engine::Handle<WagonTrigger> m_WagonTrigger;
	std::vector<Engine::Handle<StickmanBehaviour>> m_Stickmans;

protected:
	/// The spawners and the trigger among its children when none is set.
	void Awake() override;
	void Start() override;

private:
	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon);

	Engine::ComponentSubscription m_TriggerSubscription;
	bool m_Initialized = false;
};
} // namespace Mirrowick::Brenk
