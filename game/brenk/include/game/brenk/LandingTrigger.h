#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
class WagonModel;
class WagonTrigger;

/// Where a jump ends: one zone lands the wagons (sound, sparks, grounded again), another bumps the camera. Both
/// react only once a jumping zone armed them.
class LandingTrigger : public Engine::Behaviour {
public:
	/// Reads "m_FXWagonTrigger" and "m_ShakeWagonTrigger" (paths below this object).
	static void FromJson(const Engine::Json& json, LandingTrigger& trigger);

	/// Arms both zones: the landing handler on m_FXWagonTrigger, the camera bump and haptic on m_ShakeWagonTrigger.
	void Initialize();

	Engine::Handle<WagonTrigger> m_FXWagonTrigger;
	Engine::Handle<WagonTrigger> m_ShakeWagonTrigger;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	static void FXWagonTrigger_OnWagonTriggerEnter(WagonModel& wagon);
	static void ShakeWagonTrigger_OnWagonTriggerEnter(WagonModel& wagon);

	std::string m_FXWagonTriggerPath;
	std::string m_ShakeWagonTriggerPath;
	Engine::ComponentSubscription m_FXSubscription;
	Engine::ComponentSubscription m_ShakeSubscription;
};
} // namespace Mirrowick::Brenk
