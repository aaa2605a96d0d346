/*
 * Shows an image while the player has enough coins for the next skin. Awake subscribes to coin
 * changes and to state changes, then checks once itself so that the image is right before the
 * first event. Each of these ends in CheckEnable. OnDestroy resets the subscriptions because their
 * callbacks capture this object.
 */
#include "game/brenk/NotifyDot.h"

#include "AuthoredLinks.h"

#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"

#include "game_template/core/Coins.h"
#include "game_template/core/StateManager.h"

#include <algorithm>

namespace Mirrowick::Brenk {
void NotifyDot::FromJson(const Engine::Json& json, NotifyDot& dot) {
	AuthoredLinks::Link(json, "m_Image", dot, dot.m_Image);
}

void NotifyDot::Awake() {
	using Quennel::GameTemplate::State;
	m_CoinsSubscription = Quennel::GameTemplate::Coins::onChanged.Subscribe([this](int32_t) { CheckEnable(); });
	if (Quennel::GameTemplate::StateManager* const states = Quennel::GameTemplate::StateManager::Instance()) {
		m_StateSubscription = states->UpdateStateChange.Subscribe([this](const State state) {
			if (state == State::MENU || state == State::SKIN) {
				CheckEnable();
			}
		});
	}
	CheckEnable();
}

void NotifyDot::OnDestroy() {
	m_CoinsSubscription.Reset();
	m_StateSubscription.Reset();
}

void NotifyDot::CheckEnable() {
	if (Engine::SceneObject* const image = m_Image.Get()) {
		image->SetActive(CanShow());
	}
}

bool NotifyDot::CanShow() const {
	const GameManager* const game = GameManager::Instance();
	if (game == nullptr || game->data() == nullptr) {
		return false;
	}
	return CheckCanUnlockSkin(game->data()->PassengerSkinsUnlocked, SkinType::Passenger) ||
	       CheckCanUnlockSkin(game->data()->WagonSkinsUnlocked, SkinType::Wagon);
}

bool NotifyDot::CheckCanUnlockSkin(const std::vector<bool>& skinsUnlocked, const SkinType skinType) {
	const Library* const library = Library::Instance();
	const GameManager* const game = GameManager::Instance();
	if (library == nullptr || game == nullptr || game->data() == nullptr) {
		return false;
	}
	// The number of unlocked skins is the index of the next price, whichever skins they are: two
	// unlocked skins ask for price 2. Wagon skins get 0 from GetSkinPrice.
	const int32_t price =
	    library->GetSkinPrice(skinType, static_cast<int32_t>(std::ranges::count(skinsUnlocked, true)));
	// Without the test for 0, a player with no coins would pass, since 0 >= 0.
	return price != 0 && game->data()->coins >= price;
}
} // namespace Mirrowick::Brenk
