#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
class WagonModel;
class WagonTrigger;

/// An end-of-level trigger: each wagon it reports reaches the end; the plain end wins the level at once.
class EndLevel : public Engine::Behaviour {
public:
	Engine::Handle<WagonTrigger> m_WagonTrigger;

	/// "m_WagonTrigger": the path of the trigger below this object ("" for its own).
	static void FromJson(const Engine::Json& json, EndLevel& component);

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// The level manager wins the level at once.
	virtual void EndLevelReached();
	void Awake() override;

private:
	Engine::ComponentSubscription m_TriggerEnter;
};
} // namespace Mirrowick::Brenk
