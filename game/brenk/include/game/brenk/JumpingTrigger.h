#pragma once

#include "game/brenk/LandingTrigger.h"
#include "game/brenk/WagonTriggerListener.h"

#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// Where a wagon leaves the rails: every wagon entering jumps, and the first one arms the landing zones.
class JumpingTrigger : public WagonTriggerListener {
public:
	/// Reads the trigger as a listener does and "m_LandingTrigger" (a path below this object).
	static void FromJson(const Engine::Json& json, JumpingTrigger& trigger);

	[[nodiscard]] bool IsTrigger() const { return m_IsTrigger; }

	Engine::Handle<LandingTrigger> m_LandingTrigger;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Start() override;

private:
	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) override;

	/// The landing zones have been armed.
	bool m_IsTrigger = false;
	std::string m_LandingTriggerPath;
};
} // namespace Mirrowick::Brenk
