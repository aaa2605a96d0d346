#pragma once

#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Mirrowick::Brenk {
/// Base of the coin and key counters: a burst of sprites flies to the counter and each sprite credits its share
/// when it lands. Nothing flying is ever lost: every store of the record, and the counter's disabling or
/// destruction, first credits what is still in flight (those sprites then credit nothing). Main thread only.
class Currency : public Engine::Behaviour {
public:
	/// The last sprite of the bursts in flight has landed.
	Engine::Event<Currency> OnAllSpritesReachedDestination;

	Engine::Handle<Tarvo::Widgets::SpriteBurstSpawner> m_SpriteBurstSpawner;
	/// The coin counter's animated number; for the key counter only the object that bumps.
	Engine::Handle<Tarvo::Widgets::CountingText> m_CountingMoney;
	/// Where a burst starts when the caller gives no position.
	Engine::Handle<Engine::Transform> m_SpawnPosition;

	/// The counting text counts from its current value to value in 0.1 s; nothing without one.
	void CountTo(double value);
	/// Punches the counting text's object: scale (1, 1, 1), its tweens killed, a punch of 0.5 over 0.12 s.
	void BumpAnimation();
	/// Credits at once every share still flying to this counter; its sprites then credit nothing when they land.
	void CreditSharesInFlight();

	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	/// The base set-up: the spawner's reports, and the store of the record, reach this counter.
	void Start() override;
	void OnDisable() override;
	/// One sprite landed with its share; nothing in the base.
	virtual void SpriteBurstSpawner_OnSpriteReachedDestination(double /*share*/) {}
	/// Puts amount (a sum of shares) into the record.
	virtual void Credit(double amount) = 0;

	/// Bursts count sprites carrying value from start; without a working spawner or sprite, credits it at once.
	void Burst(int count, double value, const Engine::Vector3& start, const char* tag);
	/// The part of an arrived share still to credit (none for a share credited ahead by a store).
	[[nodiscard]] double ShareToCredit(double share);
	/// Where a burst starts without a caller's position: m_SpawnPosition, else this counter.
	[[nodiscard]] Engine::Vector3 SpawnPoint() const;

private:
	void SettleWhenNothingFlies();

	// Shares told apart only by value: only the totals have to match.
	double m_Flying = 0.0;
	double m_CreditedAhead = 0.0;
	Engine::ComponentSubscription m_SpriteReached;
	Engine::ComponentSubscription m_AllSpritesReached;
	Engine::ComponentSubscription m_Storing;
};
} // namespace Mirrowick::Brenk
