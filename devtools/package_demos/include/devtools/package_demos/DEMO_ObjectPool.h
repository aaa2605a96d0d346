#pragma once

#include "foundations/pooling/ObjectPool.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Tarvo::Pooling::Demo {
/// What both pool samples share: a pool, and a key that takes from it.
class PoolSampleBase : public Engine::Behaviour {
public:
	static constexpr float POSITION_DELTA = 5.0f;

	/// An object of the pool placed at GetRandomPosition.
	virtual void PoolTake() = 0;
	/// (x, y, 1) with x, then y, drawn within POSITION_DELTA of 0 by the engine's shared generator.
	[[nodiscard]] static Engine::Vector3 GetRandomPosition();

	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<ObjectPool> m_Pool;
	Engine::KeyCode m_PoolTakeKeyCode = Engine::KeyCode::Space;

protected:
	void Update() override;
	/// The pool's object, placed; null when the pool gave none.
	Engine::SceneObject* TakePlaced();
};

/// Gives each taken object back to the pool a while after its own take.
class DEMO_ObjectPool : public PoolSampleBase {
public:
	/// Returned after m_ReturnToPoolDelay seconds of game time.
	void PoolTake() override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	float m_ReturnToPoolDelay = 1.0f;

private:
	Engine::Routine ReturnLater(Engine::Handle<Engine::SceneObject> taken);
};

/// Takes particle effects, which return themselves when they stop.
class DEMO_ParticlePool : public PoolSampleBase {
public:
	void PoolTake() override { static_cast<void>(TakePlaced()); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Tarvo::Pooling::Demo
