/*
 * Offers a coin gift that can be taken once: it stays in the level only while the record shows it
 * as not yet taken and the player is past level zero, and collecting it marks the record before
 * paying.
 */
#include "game/brenk/GiftCollectible.h"

#include "game/brenk/Data.h"
#include "game/brenk/InterfaceManager.h"

#include "game_template/save_system/BaseData.h"

#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void GiftCollectible::FromJson(const Engine::Json& json, GiftCollectible& collectible) {
	Collectible::FromJson(json, collectible);
	collectible.m_CurrencyToEarn = json.GetInt("m_CurrencyToEarn", collectible.m_CurrencyToEarn);
}

void GiftCollectible::Awake() {
	const Data* const record = Quennel::SaveSystem::BaseData::GetInstance<Data>();
	// Without a record the gift could be paid again on every launch: it stays away.
	if (record != nullptr && !record->IntroVideoGiftUnlocked && record->level != 0) {
		// Only a gift that stays runs the base setup; one that is not due is withdrawn and
		// destroyed instead.
		Collectible::Awake();
		return;
	}
	Withdraw();
	Engine::Object::Destroy(&sceneObject());
}

void GiftCollectible::WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) {
	if (Data* const record = Quennel::SaveSystem::BaseData::GetInstance<Data>()) {
		record->IntroVideoGiftUnlocked = true;
	}
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->EarnCoins(m_CurrencyToEarn, true);
	} else {
		Debug::LogWarningCat("[GiftCollectible] ", name(), ": no interface manager, nothing credited");
	}
	// The base handling comes last, after the record is marked and the coins are credited.
	Collectible::WagonTrigger_OnWagonTriggerEnter(wagon);
}
} // namespace Mirrowick::Brenk
