#pragma once

#include "meta_packages/fortune_wheel/BaseWheelSlotDataAsset.h"

#include "engine/json/Json.h"

#include <cstdint>

namespace Tarvo::FortuneWheel {
/// A slot paying coins through the scene's data manager; it reads as its quantity.
class CurrencyBaseWheelSlot : public BaseWheelSlotDataAsset {
public:
	/// Reads "Image" and "Quantity".
	static void FromJson(const Engine::Json& json, CurrencyBaseWheelSlot& slot);

	int32_t Quantity = 0;

	[[nodiscard]] std::string DisplayText() const override { return std::to_string(Quantity); }
	/// The quantity is the text: writing it changes nothing.
	void SetDisplayText(std::string /*text*/) override {}
	/// WinCoins(Quantity) of the data manager, without a position; logged and skipped without one.
	void ClaimReward() const override;
};
} // namespace Tarvo::FortuneWheel
