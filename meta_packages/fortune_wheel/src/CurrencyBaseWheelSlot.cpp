/*
 * Fills a currency slot from JSON and pays its quantity into the data manager, which is looked up
 * at each claim.
 */
#include "meta_packages/fortune_wheel/CurrencyBaseWheelSlot.h"

#include "meta_packages/template_core/BaseDataManager.h"

#include "foundations/core/Debug.h"

namespace Tarvo::FortuneWheel {
void CurrencyBaseWheelSlot::FromJson(const Engine::Json& json, CurrencyBaseWheelSlot& slot) {
	// The current value is the fallback, so a missing key leaves the field as it was.
	slot.Image = json.GetString("Image", slot.Image);
	slot.Quantity = json.GetInt("Quantity", slot.Quantity);
}

void CurrencyBaseWheelSlot::ClaimReward() const {
	Templates::Core::BaseDataManager* const manager = Templates::Core::BaseDataManager::Instance();
	if (manager == nullptr) {
		Debug::LogError("[FortuneWheel] No data manager to pay the prize into");
		return;
	}
	manager->WinCoins(Quantity);
}
} // namespace Tarvo::FortuneWheel
