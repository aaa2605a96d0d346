/*
 * Turns a coin gain into a sprite burst and a wallet credit, which run independently of each
 * other. Start finds a spawner and listens for its arrivals, and each arrival bumps the coin icon.
 * The number on the counter is driven separately, by a delayed count or a direct set, so neither a
 * burst nor a credit changes it here. References are handles that are checked at each use, so a
 * missing spawner, counter or icon drops only its own part of the effect.
 */
#include "game_template/coin_widgets/CoinAnimation_Spread.h"

#include "game_template/core/Coins.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"
#include "foundations/core/Debug.h"

namespace {
// The parameters are taken by value because the coroutine outlives the call that started it. The
// handle is resolved only after the wait, so a counter destroyed in the meantime is skipped.
Engine::Routine CountAfter(const Engine::Handle<Tarvo::Widgets::CountingText> counter, const float delay,
                           const double value, const float duration) {
	co_await Engine::Wait::Seconds(delay);
	if (Tarvo::Widgets::CountingText* const text = counter.Get()) {
		text->CountTo(value, duration);
	}
}
} // namespace

// m_ReachedSubscription is left out on purpose: its callback captures the original's this, so the
// copy has to make its own in Start.
CoinAnimation_Spread::CoinAnimation_Spread(const CoinAnimation_Spread& other)
    : Behaviour(other), m_SpriteBurstSpawner(other.m_SpriteBurstSpawner), m_CoinCountingText(other.m_CoinCountingText),
      m_CoinIconToBump(other.m_CoinIconToBump), m_BumpScaleFactor(other.m_BumpScaleFactor),
      m_BumpScaleAnimationDuration(other.m_BumpScaleAnimationDuration), m_BumpCoinEase(other.m_BumpCoinEase),
      m_CountingText_Coin_Duration(other.m_CountingText_Coin_Duration),
      m_CountingText_Coin_Delay(other.m_CountingText_Coin_Delay), m_AmountToSpawn(other.m_AmountToSpawn) {}

void CoinAnimation_Spread::Start() {
	InitializeReferences();
	if (Tarvo::Widgets::SpriteBurstSpawner* const spawner = m_SpriteBurstSpawner.Get()) {
		// Held by the component, so a spawner outliving this scene never calls into it.
		m_ReachedSubscription =
		    spawner->OnSpriteReachedDestination.Subscribe([this](const double value) { BumpElement(value); });
	}
}

void CoinAnimation_Spread::InitializeReferences() {
	// A spawner found in the scenes replaces the one assigned beforehand; when none is found, the
	// assigned one stays.
	if (Tarvo::Widgets::SpriteBurstSpawner* const found =
	        Engine::Object::FindFirstOfType<Tarvo::Widgets::SpriteBurstSpawner>()) {
		m_SpriteBurstSpawner = found;
	}
}

void CoinAnimation_Spread::Play(const int amountToEarn) {
	// With no spawner this only logs a warning, and the coins are still credited on the next line.
	InstantiateCoin(amountToEarn);
	Quennel::GameTemplate::Coins::Gain(amountToEarn);
}

void CoinAnimation_Spread::InstantiateCoin(const double value) {
	Tarvo::Widgets::SpriteBurstSpawner* const spawner = m_SpriteBurstSpawner.Get();
	if (spawner == nullptr) {
		Debug::LogWarningCat("[CoinAnimation_Spread] ", name(), ": no sprite burst spawner, no coins shown");
		return;
	}
	spawner->Spawn(m_AmountToSpawn, value);
}

void CoinAnimation_Spread::IncreaseCoin(const int value) {
	Quennel::GameTemplate::Coins::Gain(value);
}

void CoinAnimation_Spread::IncreaseCoinCount(const int value, const std::optional<float> delay) {
	// The value is the total to count to, not an amount to add. An explicit delay of 0 is kept,
	// since only an absent one falls back to the field. Each call starts its own routine and does
	// not cancel an earlier one that is still waiting.
	StartRoutine(
	    CountAfter(m_CoinCountingText, delay.value_or(m_CountingText_Coin_Delay), value, m_CountingText_Coin_Duration));
}

void CoinAnimation_Spread::SetCoinText(const double amount) {
	if (Tarvo::Widgets::CountingText* const text = m_CoinCountingText.Get()) {
		text->SetValue(amount);
	}
}

void CoinAnimation_Spread::BumpElement(double /*value*/) {
	if (const Tarvo::Widgets::CountingText* const text = m_CoinCountingText.Get()) {
		Engine::Tweens::Kill(text->sceneObject());
	}
	Engine::SceneObject* const icon = m_CoinIconToBump.Get();
	if (icon == nullptr) {
		return;
	}
	Engine::Transform& target = icon->transform();
	// Starting from scale one keeps quick arrivals from building on a half-finished bump.
	target.SetLocalScale(Engine::Vector3::one);
	Engine::Tweens::Scale(target, Engine::Vector3::one * m_BumpScaleFactor, m_BumpScaleAnimationDuration)
	    .SetEase(m_BumpCoinEase);
	// The delay equals the length of the scale-up, so the return starts as that ends: with 0.05 s
	// each way a bump lasts 0.1 s.
	Engine::Tweens::Scale(target, Engine::Vector3::one, m_BumpScaleAnimationDuration)
	    .SetEase(m_BumpCoinEase)
	    .SetDelay(m_BumpScaleAnimationDuration);
}

void CoinAnimation_Spread::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_SpriteBurstSpawner);
	map.Remap(m_CoinCountingText);
	map.Remap(m_CoinIconToBump);
}
