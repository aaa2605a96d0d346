/*
 * Fills a queue with inactive copies of a template, hands them out from the front and takes them
 * back at the rear. A taken copy moves to a second list, which is how Clear finds it again. Both
 * lists hold handles that can outlive their objects, so taking and clearing have to deal with dead
 * ones. Population is a routine that may stretch over several frames.
 */
#include "foundations/pooling/ObjectPool.h"

#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstdlib>

namespace Tarvo::Pooling {
void ObjectPool::Awake() {
	if (m_AutoInit) {
		Initialize();
	}
}

void ObjectPool::Initialize() {
	m_Pool.clear();
	m_TakenObjects.clear();
	StartPopulation();
}

void ObjectPool::SetPoolData(Engine::SceneObject* pooledObject, const int initialCount,
                             const ExtensionMethod extensionMethod) {
	m_PooledObject = pooledObject;
	m_InitialCount = initialCount;
	m_ExtensionMethod = extensionMethod;
	// The old copies must go first: the new population makes its first copy at once, and clearing
	// afterwards would destroy that one too.
	HardClear();
	StartPopulation();
}

void ObjectPool::StartPopulation() {
	// A second population beside an unfinished one would leave more copies than asked.
	StopRoutine(m_Population);
	m_Population = StartRoutine(Populate());
}

Engine::Routine ObjectPool::Populate() {
	if (m_ProgressiveInstantiationPerFrame == 0) {
		for (int i = 0; i < m_InitialCount; ++i) {
			AddToPool();
		}
		co_return;
	}
	// Five copies at two per frame wait after i = 0, 2 and 4, so the totals run 1, 3, 5. The
	// remainder is zero at the same steps for -2.
	for (int i = 0; i < m_InitialCount; ++i) {
		AddToPool();
		// Read again at every step: the setting may change while populating, to 0 as well.
		if (m_ProgressiveInstantiationPerFrame != 0 && i % m_ProgressiveInstantiationPerFrame == 0) {
			co_await Engine::Wait::NextFrame();
		}
	}
}

void ObjectPool::AddToPool() {
	const Engine::SceneObject* original = m_PooledObject.Get();
	if (original == nullptr) {
		// Logged once per pool; a population loop would otherwise repeat it for every copy.
		if (!m_LoggedMissingTemplate) {
			Debug::LogError("[ObjectPool] No object to pool on " + name());
			m_LoggedMissingTemplate = true;
		}
		return;
	}
	Engine::SceneObject& copy = Engine::Object::Instantiate(*original, &transform());
	copy.SetActive(false);
	m_Pool.push_back(copy);
	OnObjectAdded.Raise(copy);
}

Engine::SceneObject* ObjectPool::PoolTake() {
	// Copies destroyed from outside leave dead handles behind; they are skipped.
	std::erase_if(m_Pool, [](const Engine::Handle<Engine::SceneObject>& copy) { return !copy; });
	if (m_Pool.empty()) {
		Debug::LogWarning("Instanciating at runtime, you might want to increase initial count");
		// Double adds the initial count, not the current total: with 4, four copies are made and
		// one is handed out. With 0 none is made, which leads to the null return below.
		const int count = m_ExtensionMethod == ExtensionMethod::Double ? m_InitialCount : 1;
		for (int i = 0; i < count; ++i) {
			AddToPool();
		}
	}
	if (m_Pool.empty()) {
		Debug::LogError("[ObjectPool] Queue empty on " + name());
		return nullptr;
	}
	Engine::SceneObject* copy = m_Pool.front().Get();
	m_Pool.pop_front();
	copy->SetActive(true);
	m_TakenObjects.emplace_back(copy);
	return copy;
}

void ObjectPool::PoolReturn(Engine::SceneObject* object) {
	if (object == nullptr) {
		return;
	}
	const Engine::Handle<Engine::SceneObject> handle(object);
	if (const auto taken = std::find(m_TakenObjects.begin(), m_TakenObjects.end(), handle);
	    taken != m_TakenObjects.end()) {
		m_TakenObjects.erase(taken);
	}
	object->SetActive(false);
	m_Pool.push_back(handle);
}

void ObjectPool::Clear() {
	// Runs backwards because PoolReturn erases from this same vector; removing the last element
	// leaves the lower indexes valid.
	for (int i = static_cast<int>(m_TakenObjects.size()) - 1; i >= 0; --i) {
		if (Engine::SceneObject* copy = m_TakenObjects[static_cast<std::size_t>(i)].Get()) {
			PoolReturn(copy);
		} else {
			m_TakenObjects.erase(m_TakenObjects.begin() + i);
		}
	}
}

void ObjectPool::HardClear() {
	// Moves the taken copies into the queue, so the loop below covers both lists.
	Clear();
	while (!m_Pool.empty()) {
		Engine::Object::Destroy(m_Pool.front().Get());
		m_Pool.pop_front();
	}
}

void PooledParticle::OnParticleSystemStopped() {
	if (ObjectPool* pool = GetComponentInParent<ObjectPool>()) {
		pool->PoolReturn(&sceneObject());
		return;
	}
	Debug::LogError("[PooledParticle] No pool above " + name());
}
} // namespace Tarvo::Pooling
