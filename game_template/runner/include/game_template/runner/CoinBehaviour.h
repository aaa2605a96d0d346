#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <memory>

namespace Quennel::RunnerTemplate {
/// A coin pickup: the first runner touching it gains its value and sees it burst; the coin goes 1 s later.
class CoinBehaviour : public Engine::Behaviour {
public:
	/// Credits the value and bursts coins from this coin toward the coin display.
	void Picked();
	/// Hides the mesh, plays the particle and destroys the coin's object 1 s later.
	void DestroyAnimation();

	[[nodiscard]] bool Collected() const { return m_Collected; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::SceneObject> m_Mesh;
	Engine::Handle<Engine::ParticleSystem> m_DestroyParticle;
	std::int32_t m_CoinValue = 1;

protected:
	void OnTriggerEnter(Engine::Collider& other) override;

private:
	bool m_Collected = false;
};
} // namespace Quennel::RunnerTemplate
