#pragma once

#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <optional>

/// A coin gain shown as a burst of sprites flying to a counter whose icon bumps at each arrival; the wallet is
/// credited at once, never waiting for the sprites.
class CoinAnimation_Spread : public Engine::Behaviour {
public:
	CoinAnimation_Spread() = default;
	/// The copy looks up its spawner and subscribes at its own first frame.
	CoinAnimation_Spread(const CoinAnimation_Spread& other);

	/// A burst of the amount, then Coins::Gain of it at once.
	void Play(int amountToEarn);
	/// m_AmountToSpawn sprites carrying value, from the spawner's own position.
	void InstantiateCoin(double value);
	void IncreaseCoin(int value);
	/// After delay seconds (m_CountingText_Coin_Delay when none), the counter counts to value.
	void IncreaseCoinCount(int value, std::optional<float> delay = std::nullopt);
	/// The counter shows amount at once.
	void SetCoinText(double amount);
	/// One arriving sprite: the icon scales up to m_BumpScaleFactor and back.
	void BumpElement(double value);
	/// Takes the first active burst spawner of the loaded scenes, when there is one.
	void InitializeReferences();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	// COIN ANIMATIONS
	Engine::Handle<Tarvo::Widgets::SpriteBurstSpawner> m_SpriteBurstSpawner;
	Engine::Handle<Tarvo::Widgets::CountingText> m_CoinCountingText;
	Engine::Handle<Engine::SceneObject> m_CoinIconToBump;
	float m_BumpScaleFactor = 1.3f;
	float m_BumpScaleAnimationDuration = 0.05f;
	Engine::Ease m_BumpCoinEase = Engine::Ease::InOutBack;
	float m_CountingText_Coin_Duration = 0.5f;
	float m_CountingText_Coin_Delay = 1.0f;
	int m_AmountToSpawn = 10;

protected:
	void Start() override;

private:
	Engine::Subscription m_ReachedSubscription;
};
