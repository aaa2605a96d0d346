/*
 * Keeps the books for currency carried by flying sprites, so that a value is credited once even if
 * a save or a disable comes before the landing. m_Flying holds value sent out and not yet
 * credited; m_CreditedAhead holds value credited before its sprites landed. Burst raises the
 * first, CreditSharesInFlight moves it to the second, and ShareToCredit and SettleWhenNothingFlies
 * draw both down. Derived classes supply Credit and the handler for a landed share.
 */
#include "game/brenk/Currency.h"

#include "game_template/save_system/Save.h"

#include "engine/core/CloneMap.h"
#include "engine/scene_tweens/Tweens.h"
#include "foundations/core/Debug.h"

#include <algorithm>

namespace Mirrowick::Brenk {
namespace {
constexpr float COUNT_DURATION = 0.1f;
constexpr float BUMP_DURATION = 0.12f;
constexpr int BUMP_VIBRATO = 10;
constexpr float BUMP_ELASTICITY = 1.0f;
} // namespace

void Currency::CountTo(const double value) {
	if (Tarvo::Widgets::CountingText* const text = m_CountingMoney.Get()) {
		text->CountTo(value, COUNT_DURATION);
	}
}

void Currency::BumpAnimation() {
	Tarvo::Widgets::CountingText* const text = m_CountingMoney.Get();
	if (text == nullptr) {
		return;
	}
	Engine::Transform& bumped = text->transform();
	// A punch cut off midway leaves the scale off; resetting it keeps repeated bumps from building
	// on a distorted size.
	bumped.SetLocalScale({1.0f, 1.0f, 1.0f});
	Engine::Tweens::Kill(bumped);
	Engine::Tweens::PunchScale(bumped, {0.5f, 0.5f, 0.5f}, BUMP_DURATION, BUMP_VIBRATO, BUMP_ELASTICITY);
}

void Currency::CreditSharesInFlight() {
	const double flying = m_Flying;
	// Both totals are updated before Credit runs, so a nested call from inside it finds nothing in
	// flight to credit again.
	m_Flying = 0.0;
	m_CreditedAhead += flying;
	if (flying > 0.0) {
		Credit(flying);
	}
}

void Currency::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_SpriteBurstSpawner);
	map.Remap(m_CountingMoney);
	map.Remap(m_SpawnPosition);
}

void Currency::Start() {
	if (Tarvo::Widgets::SpriteBurstSpawner* const spawner = m_SpriteBurstSpawner.Get()) {
		m_SpriteReached = spawner->OnSpriteReachedDestination.Subscribe(
		    [this](const double share) { SpriteBurstSpawner_OnSpriteReachedDestination(share); });
		m_AllSpritesReached = spawner->OnAllSpritesReachedDestination.Subscribe([this] {
			// Leftovers are settled before the event is raised, so listeners see the full value
			// credited.
			SettleWhenNothingFlies();
			OnAllSpritesReachedDestination.Raise();
		});
	}
	// Value still in the air is credited when the save announces that it is storing, so it does
	// not depend on sprites landing later.
	m_Storing = Quennel::SaveSystem::Save::onStoring.Subscribe(
	    [this](Quennel::SaveSystem::BaseData& /*record*/) { CreditSharesInFlight(); });
}

void Currency::OnDisable() {
	CreditSharesInFlight();
}

void Currency::Burst(const int count, const double value, const Engine::Vector3& start, const char* const tag) {
	Tarvo::Widgets::SpriteBurstSpawner* const spawner = m_SpriteBurstSpawner.Get();
	if (spawner == nullptr || !spawner->isActiveAndEnabled() || count <= 0) {
		Debug::LogWarningCat(tag, " No burst of ", count, " sprites can fly, ", value, " credited at once");
		Credit(value);
		return;
	}
	// If no sprites remain from an earlier burst, its unpaid remainder is credited before the new
	// value joins the total.
	SettleWhenNothingFlies();
	// Added before Spawn, so a share reported during that call already has its value on the books.
	m_Flying += value;
	spawner->Spawn(count, value, start);
	// Sprites the spawner could not take from its pool never land.
	SettleWhenNothingFlies();
}

double Currency::ShareToCredit(const double share) {
	// Say 100 is in flight and one share of 25 lands: 25 is credited and 75 stays. A save then
	// credits 75 ahead; the next share of 25 is wholly given back, returns 0 and leaves 50 ahead.
	const double givenBack = std::min(share, m_CreditedAhead);
	m_CreditedAhead -= givenBack;
	const double credit = share - givenBack;
	m_Flying = std::max(0.0, m_Flying - credit);
	return credit;
}

Engine::Vector3 Currency::SpawnPoint() const {
	if (const Engine::Transform* const spawn = m_SpawnPosition.Get()) {
		return spawn->position();
	}
	return transform().position();
}

void Currency::SettleWhenNothingFlies() {
	const Tarvo::Widgets::SpriteBurstSpawner* const spawner = m_SpriteBurstSpawner.Get();
	if (spawner != nullptr && spawner->RemainingSprites() > 0) {
		return;
	}
	// Whatever was credited ahead has landed or is gone; sprites lost on the way still owe their shares.
	const double lost = m_Flying;
	m_Flying = 0.0;
	m_CreditedAhead = 0.0;
	if (lost > 0.0) {
		Credit(lost);
	}
}
} // namespace Mirrowick::Brenk
