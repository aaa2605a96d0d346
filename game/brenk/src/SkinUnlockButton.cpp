#include "game/brenk/SkinUnlockButton.h"

#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"

#include "ScreenHelpers.h"

#include <string>

namespace Mirrowick::Brenk {
void SkinUnlockButton::FromJson(const Engine::Json& /*json*/, SkinUnlockButton& /*button*/) {}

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
	const int32_t coins = game != nullptr && game->data() != nullptr ? game->data()->coins : 0;
	label->SetColor(coins < newPrice ? m_NoCoinsColor : m_defaultColor);
}
} // namespace Mirrowick::Brenk
