#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// Spawns a station's crowd of passengers: on its spawn points first, then its overflow points, then at random spots
/// of its area, each with a random heading.
class ObjectInstantiator : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, ObjectInstantiator& component);

	/// Shuffles the points (engine generator), then makes m_ObjectCount copies of the template under the container,
	/// in creation order. None for a count of 0 or less, or a template that does not build (with a warning).
	std::vector<Engine::SceneObject*> InstantiateObject();
	void SetObjectCount(int count) { m_ObjectCount = count; }
	[[nodiscard]] int ObjectCount() const { return m_ObjectCount; }
	[[nodiscard]] static Engine::Vector3
	GetSpawnPointPosition(const std::vector<Engine::Handle<Engine::Transform>>& points, int index);
	/// x and z drawn within the half extents m_LocalSize, y 0 (engine generator).
	[[nodiscard]] Engine::Vector3 GetRandomLocalPosition() const;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	/// The registered template the copies are made from.
	std::string m_ObjectTemplate;
	/// Parent of the copies; this object when none is set.
	Engine::Handle<Engine::Transform> m_ObjectContainer;
	std::vector<Engine::Handle<Engine::Transform>> m_SpawnTransforms;
	std::vector<Engine::Handle<Engine::Transform>> m_OverflowSpawnTransforms;
	Engine::Vector2 m_LocalSize{0.0f, 0.0f};
	int32_t m_ObjectCount = 0;
	Engine::Vector2 m_MinMaxRandomRotation{-10.0f, 45.0f};
	Engine::Handle<Engine::Transform> m_LeftBottomAnchor;
	Engine::Handle<Engine::Transform> m_RightTopAnchor;
	Engine::Handle<Engine::Transform> m_LeftTopAnchor;
	Engine::Handle<Engine::Transform> m_RightBottomAnchor;
};
} // namespace Mirrowick::Brenk
