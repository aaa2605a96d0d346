/*
 * Polls a key each update and hands the press to the derived sample's PoolTake, which fetches and
 * places an object through TakePlaced. The timed sample then starts a separate routine for that
 * object, so overlapping takes run out independently.
 */
#include "devtools/package_demos/DEMO_ObjectPool.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/random/SharedRandom.h"

namespace Tarvo::Pooling::Demo {
Engine::Vector3 PoolSampleBase::GetRandomPosition() {
	// The first draw is x and the second y; swapping them would change the positions that a given
	// seed produces.
	const float x = Engine::SharedRandom::Range(-POSITION_DELTA, POSITION_DELTA);
	const float y = Engine::SharedRandom::Range(-POSITION_DELTA, POSITION_DELTA);
	return {x, y, 1.0f};
}

void PoolSampleBase::Update() {
	if (Engine::Input::GetKeyDown(m_PoolTakeKeyCode)) {
		PoolTake();
	}
}

Engine::SceneObject* PoolSampleBase::TakePlaced() {
	ObjectPool* const pool = m_Pool.Get();
	Engine::SceneObject* const taken = pool != nullptr ? pool->PoolTake() : nullptr;
	if (taken != nullptr) {
		taken->transform().SetPosition(GetRandomPosition());
	}
	return taken;
}

void PoolSampleBase::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Pool);
}

void DEMO_ObjectPool::PoolTake() {
	if (Engine::SceneObject* const taken = TakePlaced()) {
		StartRoutine(ReturnLater(taken));
	}
}

Engine::Routine DEMO_ObjectPool::ReturnLater(const Engine::Handle<Engine::SceneObject> taken) {
	// Handles are resolved after the wait, because the object or the pool may be gone by then.
	co_await Engine::Wait::Seconds(m_ReturnToPoolDelay);
	ObjectPool* const pool = m_Pool.Get();
	if (Engine::SceneObject* const object = taken.Get(); object != nullptr && pool != nullptr) {
		pool->PoolReturn(object);
	}
}
} // namespace Tarvo::Pooling::Demo
