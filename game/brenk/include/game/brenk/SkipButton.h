#pragma once

#include "game/brenk/RewardedButtonLooks.h"

#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
/// The looks of the lose screen's skip-level ad button.
class SkipButton final : public RewardedButtonLooks {
public:
	static void FromJson(const Engine::Json& json, SkipButton& button) { ReadLooks(json, button); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
