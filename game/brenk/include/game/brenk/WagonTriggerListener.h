#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <string>

namespace Mirrowick::Brenk {
class WagonModel;
class WagonTrigger;

/// A track piece acting on the wagons one wagon trigger accepts: its handler listens from the piece's creation.
class WagonTriggerListener : public Engine::Behaviour {
public:
	/// Reads "m_WagonTrigger": a path below the piece's object. Unset, the trigger on the piece's own object.
	static void FromJson(const Engine::Json& json, WagonTriggerListener& listener);

	Engine::Handle<WagonTrigger> m_WagonTrigger;

	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	/// The creation step: listens to the trigger.
	void Awake() override;
	/// Listens once the authored tree is complete, with a warning when there is no trigger.
	void Start() override;
	void OnDestroy() override;

	/// Called with each accepted wagon.
	virtual void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) = 0;
	/// Never listens: for a piece that removes itself at its creation.
	void Withdraw();

private:
	std::string m_WagonTriggerPath;
	Engine::ComponentSubscription m_TriggerSubscription;
	bool m_Withdrawn = false;
};
} // namespace Mirrowick::Brenk
