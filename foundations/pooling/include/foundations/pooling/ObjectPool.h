#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <deque>
#include <vector>

namespace Tarvo::Pooling {
/// Keeps inactive copies of one template object, as children of its own object, ready to hand out and take back.
/// Copies are made ahead of use, spread over frames when asked, so a burst of objects does not stall one frame.
class ObjectPool : public Engine::Behaviour {
public:
	enum class ExtensionMethod { Add = 0, Double = 1 };

	/// Raised for every copy made, with the copy.
	Engine::Event<ObjectPool, Engine::SceneObject&> OnObjectAdded;

	// Authored settings; set them before the component wakes (on an inactive object) or use SetPoolData.
	Engine::Handle<Engine::SceneObject> m_PooledObject;
	int m_InitialCount = 0;
	ExtensionMethod m_ExtensionMethod = ExtensionMethod::Add;
	/// Copies made per frame while populating; 0 makes them all at once, a negative value counts as its size.
	int m_ProgressiveInstantiationPerFrame = 0;
	bool m_AutoInit = true;

	/// Starts empty and populates (the first copy at once).
	void Initialize();
	/// Takes a new template: every copy, taken or not, leaves the pool and is destroyed, then a new population
	/// starts. A population still running is stopped first, so the pool never ends with more copies than asked.
	void SetPoolData(Engine::SceneObject* pooledObject, int initialCount, ExtensionMethod extensionMethod);
	/// An active copy; an empty pool grows first, with a warning. Null, with an error, when growing made nothing.
	[[nodiscard]] Engine::SceneObject* PoolTake();
	/// Deactivates the object and queues it; it is not checked for membership.
	void PoolReturn(Engine::SceneObject* object);
	/// Returns every taken copy, the one taken last first.
	void Clear();
	/// Clear, then destroys every available copy (at the end of the frame).
	void HardClear();

	[[nodiscard]] const std::deque<Engine::Handle<Engine::SceneObject>>& Pool() const { return m_Pool; }
	[[nodiscard]] int AvailableCount() const { return static_cast<int>(m_Pool.size()); }
	[[nodiscard]] int BusyCount() const { return static_cast<int>(m_TakenObjects.size()); }
	[[nodiscard]] int InitialCount() const { return m_InitialCount; }

protected:
	void Awake() override;

private:
	void AddToPool();
	void StartPopulation();
	Engine::Routine Populate();

	std::deque<Engine::Handle<Engine::SceneObject>> m_Pool;
	std::vector<Engine::Handle<Engine::SceneObject>> m_TakenObjects;
	Engine::RoutineHandle m_Population;
	bool m_LoggedMissingTemplate = false;
};

/// Returns its particle effect's object to the nearest pool at or above it when the effect stops.
class PooledParticle : public Engine::Behaviour {
public:
	void OnParticleSystemStopped() override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Tarvo::Pooling
