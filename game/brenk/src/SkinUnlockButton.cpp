/*
 * Shows the unlock button's on or off visual and its price, coloured by whether the player can
 * pay.
 */
#include "game/brenk/SkinUnlockButton.h"

#include "AuthoredLinks.h"

#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"

#include "ScreenHelpers.h"

#include <string>

namespace Mirrowick::Brenk {
void SkinUnlockButton::FromJson(const Engine::Json& json, SkinUnlockButton& button) {
	using namespace AuthoredLinks;
	using Engine::AuthoredObjects;
	button.m_defaultColor = AuthoredObjects::ReadColor(json.Find("m_defaultColor")).value_or(button.m_defaultColor);
	button.m_NoCoinsColor = AuthoredObjects::ReadColor(json.Find("m_NoCoinsColor")).value_or(button.m_NoCoinsColor);
	Link(json, "m_VisualOn", button, button.m_VisualOn);
	Link(json, "m_VisualOff", button, button.m_VisualOff);
	Link(json, "m_PriceText", button, button.m_PriceText);
}

// The two visuals are set as opposites in one call, so they never show together.
void SkinUnlockButton::ActiveClaimAdsButton(const bool active) {
	ScreenHelpers::SetActive(m_VisualOn, active);
	ScreenHelpers::SetActive(m_VisualOff, !active);
}

void SkinUnlockButton::ChangePriceAspect(const int32_t newPrice) {
	Engine::Text* const label = m_PriceText.Get();
	if (label == nullptr) {
		return;
	}
	label->SetText(std::string(Library::SHOP_COINS_PREFIX) + std::to_string(newPrice));
	const GameManager* const game = GameManager::Instance();
	// Without a game or its data the balance counts as 0, so a positive price shows as too dear.
	const int32_t coins = game != nullptr && game->data() != nullptr ? game->data()->coins : 0;
	// The exact price is enough: at a price of 100, 99 coins give m_NoCoinsColor and 100 give the
	// default.
	label->SetColor(coins < newPrice ? m_NoCoinsColor : m_defaultColor);
}
} // namespace Mirrowick::Brenk
