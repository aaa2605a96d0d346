#pragma once

#include "game/brenk/Collectible.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <memory>

namespace Mirrowick::Brenk {
/// A one-time gift of coins: it exists only until the record says it was taken, and never on the first level.
class GiftCollectible : public Collectible {
public:
	/// As a collectible, plus "m_CurrencyToEarn".
	static void FromJson(const Engine::Json& json, GiftCollectible& collectible);

	int32_t m_CurrencyToEarn = 1000;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// Listens only when the gift was never taken and the record's level is not 0; otherwise destroys its object.
	void Awake() override;
	/// Marks the gift taken in the record (stored with its next save), pays m_CurrencyToEarn as a coin burst, then
	/// the pickup.
	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) override;
};
} // namespace Mirrowick::Brenk
