/*
 * Creates a set number of copies of one template and spreads them out. Copies take the shuffled
 * main points first, then the shuffled overflow points, and once both lists are used up they get
 * random places in a rectangle around the container. Each copy also gets a random heading, and the
 * caller receives the copies in the order they were made.
 */
#include "game/brenk/ObjectInstantiator.h"

#include "TrainJson.h"
#include "foundations/core/Debug.h"
#include "foundations/seeded_random/ArrayExtensions.h"

#include "engine/math/Quaternion.h"
#include "engine/random/SharedRandom.h"

#include <span>

namespace Mirrowick::Brenk {
using Engine::Handle;

void ObjectInstantiator::FromJson(const Engine::Json& json, ObjectInstantiator& component) {
	TrainJson::Read(json, "m_ObjectTemplate", component.m_ObjectTemplate);
	TrainJson::Read(json, "m_ObjectCount", component.m_ObjectCount);
	TrainJson::Read(json, "m_LocalSize", component.m_LocalSize);
	TrainJson::Read(json, "m_MinMaxRandomRotation", component.m_MinMaxRandomRotation);
}

void ObjectInstantiator::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_ObjectContainer);
	for (std::vector<Handle<Engine::Transform>>* points : {&m_SpawnTransforms, &m_OverflowSpawnTransforms}) {
		for (Handle<Engine::Transform>& point : *points) {
			map.Remap(point);
		}
	}
	for (Handle<Engine::Transform>* anchor :
	     {&m_LeftBottomAnchor, &m_RightTopAnchor, &m_LeftTopAnchor, &m_RightBottomAnchor}) {
		map.Remap(*anchor);
	}
}

std::vector<Engine::SceneObject*> ObjectInstantiator::InstantiateObject() {
	// The lists are shuffled in place, so when there are more points than copies, a different
	// subset can be used on each call.
	ArrayExtensions::Shuffle(std::span<Handle<Engine::Transform>>(m_SpawnTransforms));
	ArrayExtensions::Shuffle(std::span<Handle<Engine::Transform>>(m_OverflowSpawnTransforms));
	std::vector<Engine::SceneObject*> created;
	Engine::Transform* container = m_ObjectContainer ? m_ObjectContainer.Get() : &transform();
	const int spawnCount = static_cast<int>(m_SpawnTransforms.size());
	const int overflowCount = static_cast<int>(m_OverflowSpawnTransforms.size());
	for (int i = 0; i < m_ObjectCount; ++i) {
		Engine::SceneObject* copy = Engine::Object::Instantiate(m_ObjectTemplate, container);
		if (copy == nullptr) {
			// The first failure ends the loop, and the copies made so far are still returned.
			Debug::LogWarning("[ObjectInstantiator] The template \"" + m_ObjectTemplate + "\" builds nothing", this);
			return created;
		}
		Engine::Transform& placed = copy->transform();
		placed.SetLocalPosition(Engine::Vector3::zero);
		placed.SetLocalRotation(Engine::Quaternion::identity);
		// With 3 main and 2 overflow points, copies 0 to 2 take main points, copies 3 and 4 take
		// overflow points 0 and 1, and copy 5 onward is placed at random.
		if (i < spawnCount) {
			placed.SetPosition(GetSpawnPointPosition(m_SpawnTransforms, i));
		} else if (i - spawnCount < overflowCount) {
			placed.SetPosition(GetSpawnPointPosition(m_OverflowSpawnTransforms, i - spawnCount));
		} else {
			placed.SetLocalPosition(GetRandomLocalPosition());
		}
		const float heading = Engine::SharedRandom::Range(m_MinMaxRandomRotation.x, m_MinMaxRandomRotation.y);
		placed.SetLocalEulerAngles(Engine::Vector3{0.0f, heading, 0.0f});
		created.push_back(copy);
	}
	return created;
}

// An index outside the list or a point that is gone gives zero, so the copy is still placed.
Engine::Vector3 ObjectInstantiator::GetSpawnPointPosition(const std::vector<Handle<Engine::Transform>>& points,
                                                          const int index) {
	const Engine::Transform* point =
	    index >= 0 && index < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(index)].Get() : nullptr;
	return point != nullptr ? point->position() : Engine::Vector3::zero;
}

// m_LocalSize holds half extents, with its y used for depth: a size of (2, 3) covers x from -2 to
// 2 and z from -3 to 3.
Engine::Vector3 ObjectInstantiator::GetRandomLocalPosition() const {
	const float x = Engine::SharedRandom::Range(-m_LocalSize.x, m_LocalSize.x);
	const float z = Engine::SharedRandom::Range(-m_LocalSize.y, m_LocalSize.y);
	return Engine::Vector3{x, 0.0f, z};
}
} // namespace Mirrowick::Brenk
