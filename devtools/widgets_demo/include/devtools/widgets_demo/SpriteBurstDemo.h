#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Tarvo::Widgets {
class CountingText;
class SpriteBurstSpawner;
} // namespace Tarvo::Widgets

namespace Tarvo::Widgets::Demo {
/// Adds each landing sprite's share to a money counter, which punches at every arrival.
class SpriteBurstDemo : public Engine::Behaviour {
public:
	SpriteBurstDemo() = default;
	SpriteBurstDemo(const SpriteBurstDemo& other)
	    : Behaviour(other), m_Spawner(other.m_Spawner), m_Money(other.m_Money) {}
	SpriteBurstDemo& operator=(const SpriteBurstDemo&) = delete;

	[[nodiscard]] double MoneyCount() const { return m_MoneyCount; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<SpriteBurstSpawner> m_Spawner;
	Engine::Handle<CountingText> m_Money;

protected:
	// At the first frame: the counter finds its label when it wakes.
	void Start() override;

private:
	void OnSpriteArrived(double share);

	double m_MoneyCount = 0.0;
	Engine::Subscription m_ArrivalSubscription;
};
} // namespace Tarvo::Widgets::Demo
