/*
 * Adds up the shares that burst sprites deliver and shows the running total on a counting text.
 * Start zeroes the total and subscribes to the spawner; each arrival then raises the total,
 * retargets the count and punches the text's scale.
 */
#include "devtools/widgets_demo/SpriteBurstDemo.h"

#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"

namespace Tarvo::Widgets::Demo {
void SpriteBurstDemo::Start() {
	m_MoneyCount = 0.0;
	if (CountingText* const money = m_Money.Get()) {
		money->SetValue(0);
	}
	if (SpriteBurstSpawner* const spawner = m_Spawner.Get()) {
		m_ArrivalSubscription =
		    spawner->OnSpriteReachedDestination.Subscribe([this](const double share) { OnSpriteArrived(share); });
	}
}

void SpriteBurstDemo::OnSpriteArrived(const double share) {
	CountingText* const money = m_Money.Get();
	// Added before the null check, so the total stays right even with no text to show it.
	m_MoneyCount += share;
	if (money == nullptr) {
		return;
	}
	money->CountTo(m_MoneyCount, 0.1f);
	Engine::Transform& counter = money->transform();
	// Arrivals can come closer together than the 0.12 s punch, so the scale returns to one and the
	// running tween is killed first; otherwise leftover scale would build up.
	counter.SetLocalScale(Engine::Vector3::one);
	Engine::Tweens::Kill(counter);
	Engine::Tweens::PunchScale(counter, {0.5f, 0.5f, 0.5f}, 0.12f, 10, 1.0f);
}

void SpriteBurstDemo::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Spawner);
	map.Remap(m_Money);
}
} // namespace Tarvo::Widgets::Demo
