#pragma once

#include "game/brenk/RewardedButtonLooks.h"

#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
/// The looks of the win screen's multiplier ad button.
class AdsButton final : public RewardedButtonLooks {
public:
	static void FromJson(const Engine::Json& json, AdsButton& button) { ReadLooks(json, button); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
