/*
 * Credits the Library's collectible amount through the interface manager when a wagon picks the
 * item up, then runs the common pickup reaction.
 */
#include "game/brenk/CurrencyCollectible.h"

#include "game/brenk/InterfaceManager.h"
#include "game/brenk/Library.h"

#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void CurrencyCollectible::FromJson(const Engine::Json& json, CurrencyCollectible& collectible) {
	Collectible::FromJson(json, collectible);
}

void CurrencyCollectible::WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) {
	const Library* const library = Library::Instance();
	InterfaceManager* const screens = InterfaceManager::Instance();
	if (library != nullptr && screens != nullptr) {
		screens->EarnCurrency(library->Collectible_Amount, false);
	} else {
		Debug::LogWarningCat("[CurrencyCollectible] ", name(), ": no Library or interface manager, nothing credited");
	}
	// Comes last because the base handler destroys the scene object. It also runs when nothing was
	// credited, so the item still disappears.
	Collectible::WagonTrigger_OnWagonTriggerEnter(wagon);
}
} // namespace Mirrowick::Brenk
