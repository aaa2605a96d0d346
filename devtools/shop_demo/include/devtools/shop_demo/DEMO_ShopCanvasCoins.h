#pragma once

#include "meta_packages/template_core/BaseCanvas.h"

#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <optional>

namespace Tarvo::Shop::Demo {
/// The coin counter: earnings arrive as a burst of sprites, the counter climbing by each sprite's share with a bump
/// of the icon; spending counts down at once.
class DEMO_ShopCanvasCoins final : public Templates::Core::BaseCanvas {
public:
	Engine::Handle<Widgets::SpriteBurstSpawner> m_SpriteBurstSpawner;
	Engine::Handle<Widgets::CountingText> m_CoinText;
	Engine::Handle<Engine::Transform> m_CoinIconToBump;
	// Animation Setup
	float m_BumpScaleFactor = 1.3f;
	/// Seconds.
	float m_BumpScaleAnimationDuration = 0.05f;
	int m_AmountToSpawn = 10;
	Engine::Ease m_BumpCoinEase = Engine::Ease::InOutBack;

	[[nodiscard]] double DisplayedValue() const { return m_DisplayedValue; }
	void SpawnBurstCoin(int32_t amount, std::optional<Engine::Vector3> position);
	void BumpElement(double share);
	void DecreaseCoins(int32_t amount);

protected:
	void Awake() override;
	void Start() override;

private:
	double m_DisplayedValue = 0.0;
	Engine::Subscription m_Earned;
	Engine::Subscription m_Spent;
	Engine::Subscription m_Arrived;
};
} // namespace Tarvo::Shop::Demo
