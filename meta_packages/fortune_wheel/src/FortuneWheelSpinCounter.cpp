/*
 * Shows the sum of free and rewarded spins as text, rewritten when the ticket manager announces a
 * change.
 */
#include "meta_packages/fortune_wheel/FortuneWheelSpinCounter.h"

#include "meta_packages/fortune_wheel/TicketManager.h"

#include "engine/core/CloneMap.h"

#include <string>

namespace Tarvo::FortuneWheel {
// Subscribing writes nothing by itself, so the text keeps its content until the first
// announcement.
void FortuneWheelSpinCounter::Awake() {
	if (TicketManager* const tickets = m_TicketManager.Get()) {
		m_UpdatedSubscription = tickets->OnSpinNumberUpdated.Subscribe([this] { UpdateText(); });
	}
}

void FortuneWheelSpinCounter::UpdateText() {
	const TicketManager* const tickets = m_TicketManager.Get();
	Engine::Text* const text = m_Text.Get();
	if (tickets != nullptr && text != nullptr) {
		text->SetText(std::to_string(tickets->FreeSpins() + tickets->RewardedSpins()));
	}
}

void FortuneWheelSpinCounter::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_TicketManager);
	map.Remap(m_Text);
}
} // namespace Tarvo::FortuneWheel
