/*
 * Declares the component that writes the remaining spins of a ticket manager into a text, filling
 * it once at Start.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Tarvo::FortuneWheel {
class TicketManager;

/// The number of spins left, free and rewarded together.
class FortuneWheelSpinCounter : public Engine::Behaviour {
public:
	FortuneWheelSpinCounter() = default;
	// The subscription is left out: a copy starts with an empty one, not tied to the original's.
	FortuneWheelSpinCounter(const FortuneWheelSpinCounter& other)
	    : Behaviour(other), m_TicketManager(other.m_TicketManager), m_Text(other.m_Text) {}
	FortuneWheelSpinCounter& operator=(const FortuneWheelSpinCounter&) = delete;

	void UpdateText();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<TicketManager> m_TicketManager;
	Engine::Handle<Engine::Text> m_Text;

protected:
	void Awake() override;
	// Fills the text without waiting for a first change of the counts.
	void Start() override { UpdateText(); }

private:
	Engine::Subscription m_UpdatedSubscription;
};
} // namespace Tarvo::FortuneWheel
