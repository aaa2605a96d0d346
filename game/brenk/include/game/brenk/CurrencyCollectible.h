#pragma once

#include "game/brenk/Collectible.h"

#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// Coins on the track: the Library's collectible amount is credited at once, without a burst, before the pickup.
class CurrencyCollectible : public Collectible {
public:
	/// As a collectible.
	static void FromJson(const Engine::Json& json, CurrencyCollectible& collectible);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) override;
};
} // namespace Mirrowick::Brenk
