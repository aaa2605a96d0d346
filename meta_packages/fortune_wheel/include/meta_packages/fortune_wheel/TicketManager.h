#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Tarvo::FortuneWheel {
class FortuneWheel;

/// The spins left: free ones are taken first, then those paid by a rewarded ad; one is taken at each activation of
/// the wheel. The counts are the scene's own and start from the set values at each load.
class TicketManager : public Engine::Behaviour {
public:
	Engine::Event<TicketManager> OnSpinNumberUpdated;

	TicketManager() = default;
	TicketManager(const TicketManager& other);
	TicketManager& operator=(const TicketManager&) = delete;

	[[nodiscard]] int FreeSpins() const { return m_FreeSpins; }
	[[nodiscard]] int RewardedSpins() const { return m_RewardedSpins; }
	/// Stores the count, never below 0, and raises OnSpinNumberUpdated.
	void SetFreeSpinsCount(int spinCount);
	void SetRewardedSpinsCount(int spinCount);
	/// One free spin less, else one rewarded spin less, else nothing.
	void UseTicket();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<FortuneWheel> m_Wheel;
	int m_FreeSpins = 4;
	int m_RewardedSpins = 4;

protected:
	void Awake() override;

private:
	Engine::Subscription m_ActivatedSubscription;
};
} // namespace Tarvo::FortuneWheel
