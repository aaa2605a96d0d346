/*
 * Keeps the coin counter in step with the data manager's coin events. Earned coins pass through a
 * sprite burst and reach the number share by share as sprites arrive, while spent coins come off
 * the total at once. Both paths work on m_DisplayedValue, which Start seeds from the saved record
 * and which is not read back from it afterwards.
 */
#include "devtools/shop_demo/DEMO_ShopCanvasCoins.h"

#include "meta_packages/template_core/BaseData.h"
#include "meta_packages/template_core/BaseDataManager.h"

#include "engine/scene_tweens/Tweens.h"

namespace Tarvo::Shop::Demo {
void DEMO_ShopCanvasCoins::Awake() {
	BaseCanvas::Awake();
	if (Templates::Core::BaseDataManager* const data = Templates::Core::BaseDataManager::Instance()) {
		// The callbacks capture this, so the subscriptions held in the members must not outlive
		// the canvas.
		m_Earned =
		    data->OnCoinsEarned.Subscribe([this](const int32_t amount, const std::optional<Engine::Vector3>& position) {
			    SpawnBurstCoin(amount, position);
		    });
		m_Spent = data->OnCoinsSpent.Subscribe([this](const int32_t amount) { DecreaseCoins(amount); });
	}
	if (Widgets::SpriteBurstSpawner* const spawner = m_SpriteBurstSpawner.Get()) {
		m_Arrived = spawner->OnSpriteReachedDestination.Subscribe([this](const double share) { BumpElement(share); });
	}
}

void DEMO_ShopCanvasCoins::Start() {
	const Templates::Core::BaseData* const record = Templates::Core::BaseData::Instance();
	m_DisplayedValue = record != nullptr ? record->Coins : 0;
	if (Widgets::CountingText* const text = m_CoinText.Get()) {
		text->SetValue(m_DisplayedValue);
	}
}

void DEMO_ShopCanvasCoins::SpawnBurstCoin(const int32_t amount, const std::optional<Engine::Vector3> position) {
	if (Widgets::SpriteBurstSpawner* const spawner = m_SpriteBurstSpawner.Get()) {
		spawner->Spawn(m_AmountToSpawn, amount, position);
	}
}

void DEMO_ShopCanvasCoins::BumpElement(const double share) {
	Widgets::CountingText* const text = m_CoinText.Get();
	if (text != nullptr) {
		Engine::Tweens::Kill(text->transform());
	}
	if (Engine::Transform* const icon = m_CoinIconToBump.Get()) {
		icon->SetLocalScale(Engine::Vector3::one);
		Engine::Tweens::Scale(*icon, m_BumpScaleFactor, m_BumpScaleAnimationDuration).SetEase(m_BumpCoinEase);
		// Delayed by exactly the growth's duration, so the shrink back to normal size follows the
		// growth.
		Engine::Tweens::Scale(*icon, 1.0f, m_BumpScaleAnimationDuration).SetDelay(m_BumpScaleAnimationDuration);
	}
	// The total advances even with no text attached. With 120 shown and a share of 2.5, the text
	// counts to 122.5.
	m_DisplayedValue += share;
	if (text != nullptr) {
		text->CountTo(m_DisplayedValue, 0.2f);
	}
}

void DEMO_ShopCanvasCoins::DecreaseCoins(const int32_t amount) {
	m_DisplayedValue -= amount;
	if (Widgets::CountingText* const text = m_CoinText.Get()) {
		text->CountTo(m_DisplayedValue, 0.2f);
	}
}
} // namespace Tarvo::Shop::Demo
