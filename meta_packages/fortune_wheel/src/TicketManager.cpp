/*
 * Holds the free and rewarded spin counts and takes one when the wheel is activated, free spins
 * first. Both setters clamp at zero and store the count before raising OnSpinNumberUpdated, so
 * listeners read the new value.
 */
#include "meta_packages/fortune_wheel/TicketManager.h"

#include "meta_packages/fortune_wheel/FortuneWheel.h"

#include "engine/core/CloneMap.h"

#include <algorithm>

namespace Tarvo::FortuneWheel {
TicketManager::TicketManager(const TicketManager& other)
    : Behaviour(other), m_Wheel(other.m_Wheel), m_FreeSpins(other.m_FreeSpins), m_RewardedSpins(other.m_RewardedSpins) {
}

void TicketManager::Awake() {
	if (FortuneWheel* const wheel = m_Wheel.Get()) {
		m_ActivatedSubscription = wheel->OnWheelActivated.Subscribe([this] { UseTicket(); });
	}
}

void TicketManager::SetFreeSpinsCount(const int spinCount) {
	m_FreeSpins = std::max(0, spinCount);
	OnSpinNumberUpdated.Raise();
}

void TicketManager::SetRewardedSpinsCount(const int spinCount) {
	m_RewardedSpins = std::max(0, spinCount);
	OnSpinNumberUpdated.Raise();
}

// With both counts at zero nothing changes and no update is raised.
void TicketManager::UseTicket() {
	if (m_FreeSpins > 0) {
		SetFreeSpinsCount(m_FreeSpins - 1);
	} else if (m_RewardedSpins > 0) {
		SetRewardedSpinsCount(m_RewardedSpins - 1);
	}
}

void TicketManager::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Wheel);
}
} // namespace Tarvo::FortuneWheel
