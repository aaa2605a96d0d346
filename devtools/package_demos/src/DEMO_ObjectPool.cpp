#include "devtools/package_demos/DEMO_ObjectPool.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/random/SharedRandom.h"

namespace Tarvo::Pooling::Demo {
Engine::Vector3 RandomPoolPosition() {
	const float delta = DEMO_ObjectPool::POSITION_DELTA;
	const float x = Engine::SharedRandom::Range(-delta, delta);
	const float y = Engine::SharedRandom::Range(-delta, delta);
	return {x, y, 1.0f};
}

namespace {
// The pool's object, placed at random; null when the pool gave none.
Engine::SceneObject* TakePlaced(const Engine::Handle<ObjectPool>& pool) {
	ObjectPool* const live = pool.Get();
	Engine::SceneObject* const taken = live != nullptr ? live->PoolTake() : nullptr;
	if (taken != nullptr) {
		taken->transform().SetPosition(RandomPoolPosition());
	}
	return taken;
}
} // namespace

void DEMO_ObjectPool::Update() {
	if (Engine::Input::GetKeyDown(m_PoolTakeKeyCode)) {
		PoolTake();
	}
}

void DEMO_ObjectPool::PoolTake() {
	if (Engine::SceneObject* const taken = TakePlaced(m_Pool)) {
		StartRoutine(ReturnLater(taken));
	}
}

Engine::Routine DEMO_ObjectPool::ReturnLater(const Engine::Handle<Engine::SceneObject> taken) {
	co_await Engine::Wait::Seconds(m_ReturnToPoolDelay);
	ObjectPool* const pool = m_Pool.Get();
	if (Engine::SceneObject* const object = taken.Get(); object != nullptr && pool != nullptr) {
		pool->PoolReturn(object);
	}
}

void DEMO_ObjectPool::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Pool);
}

void DEMO_ParticlePool::Update() {
	if (Engine::Input::GetKeyDown(m_PoolTakeKeyCode)) {
		PoolTake();
	}
}

void DEMO_ParticlePool::PoolTake() {
	static_cast<void>(TakePlaced(m_Pool));
}

void DEMO_ParticlePool::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Pool);
}
} // namespace Tarvo::Pooling::Demo
