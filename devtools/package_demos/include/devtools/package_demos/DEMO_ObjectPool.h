#pragma once

#include "foundations/pooling/ObjectPool.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Tarvo::Pooling::Demo {
/// A point at (x, y, 1) with x, then y, drawn within POSITION_DELTA of 0 by the engine's shared generator.
[[nodiscard]] Engine::Vector3 RandomPoolPosition();

/// Takes an object from its pool on a key, places it at random and gives it back a while later.
class DEMO_ObjectPool : public Engine::Behaviour {
public:
	static constexpr float POSITION_DELTA = 5.0f;

	/// An object of the pool, placed at random, returned after m_ReturnToPoolDelay seconds of game time.
	void PoolTake();
	[[nodiscard]] static Engine::Vector3 GetRandomPosition() { return RandomPoolPosition(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<ObjectPool> m_Pool;
	Engine::KeyCode m_PoolTakeKeyCode = Engine::KeyCode::Space;
	float m_ReturnToPoolDelay = 1.0f;

protected:
	void Update() override;

private:
	Engine::Routine ReturnLater(Engine::Handle<Engine::SceneObject> taken);
};

/// Takes a particle effect from its pool on a key and places it at random; the effect returns itself when it stops.
class DEMO_ParticlePool : public Engine::Behaviour {
public:
	static constexpr float POSITION_DELTA = DEMO_ObjectPool::POSITION_DELTA;

	void PoolTake();
	[[nodiscard]] static Engine::Vector3 GetRandomPosition() { return RandomPoolPosition(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<ObjectPool> m_Pool;
	Engine::KeyCode m_PoolTakeKeyCode = Engine::KeyCode::Space;

protected:
	void Update() override;
};
} // namespace Tarvo::Pooling::Demo
