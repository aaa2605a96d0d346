/*
 * Turns the first trigger contact with a runner into a coin gain, a burst and a delayed removal.
 * The runner is searched for upward from the touching collider, so that collider may sit on a
 * child of it. The gain comes first and stands even if there is no instantiator for the burst.
 */
#include "game_template/runner/CoinBehaviour.h"

#include "game_template/runner/RunnerBehaviour.h"

#include "game_template/coin_widgets/UIObjectInstantiator.h"
#include "game_template/core/Coins.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "foundations/core/Debug.h"

namespace Quennel::RunnerTemplate {
void CoinBehaviour::OnTriggerEnter(Engine::Collider& other) {
	if (m_Collected || other.GetComponentInParent<RunnerBehaviour>() == nullptr) {
		return;
	}
	// The coin stays in the scene for another second, so without this flag a second contact would
	// pay again.
	m_Collected = true;
	Picked();
	DestroyAnimation();
}

void CoinBehaviour::Picked() {
	GameTemplate::Coins::Gain(m_CoinValue);
	if (UI::Widgets::UIObjectInstantiator* const burst = UI::Widgets::UIObjectInstantiator::Instance()) {
		burst->InstantiateObject(m_CoinValue, &sceneObject());
	} else {
		Debug::LogWarning("[CoinBehaviour] No coin instantiator in the scene: the coin burst is skipped");
	}
}

void CoinBehaviour::DestroyAnimation() {
	if (Engine::SceneObject* const mesh = m_Mesh.Get()) {
		mesh->SetActive(false);
	}
	if (Engine::ParticleSystem* const particle = m_DestroyParticle.Get()) {
		particle->Play();
	}
	Engine::Object::Destroy(&sceneObject(), 1.0f);
}

void CoinBehaviour::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Mesh);
	map.Remap(m_DestroyParticle);
}
} // namespace Quennel::RunnerTemplate
