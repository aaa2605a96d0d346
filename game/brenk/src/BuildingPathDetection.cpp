/*
 * Switches off whatever stands in the way of a level brick when the detector starts.
 * ComputeCheckBox derives a box from the detector's position and the brick's end, and
 * CheckBuildings deactivates each object with a collider in that box on the chosen layers. The
 * brick is found by its authored name on first use.
 */
#include "game/brenk/BuildingPathDetection.h"

#include "AuthoredFields.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "foundations/core/Debug.h"

#include <vector>

namespace Mirrowick::Brenk {
namespace {
constexpr float BOX_HEIGHT = 100.0f;
} // namespace

void BuildingPathDetection::FromJson(const Engine::Json& json, BuildingPathDetection& detection) {
	AuthoredFields::ReadString(json, "m_LevelBrick", detection.m_LevelBrickName);
	AuthoredFields::ReadFloat(json, "m_XOffset", detection.m_XOffset);
	std::vector<std::string> layers;
	AuthoredFields::ReadStringList(json, "m_EnvironmentLayer", layers);
	for (const std::string& layer : layers) {
		const int index = Engine::LayerMask::NameToLayer(layer);
		// A negative index marks an unknown layer name and must be left out, since it cannot be
		// used as a shift count.
		if (index < 0) {
			Debug::LogWarningCat("[BuildingPathDetection] Unknown layer \"", layer, "\", left out");
			continue;
		}
		// Each layer adds one bit to the mask, so layers 3 and 5 together contribute 8 + 32 = 40.
		detection.m_EnvironmentLayer |= 1 << index;
	}
}

void BuildingPathDetection::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LevelBrick);
}

void BuildingPathDetection::Start() {
	CheckBuildings();
}

void BuildingPathDetection::ComputeCheckBox() {
	if (!m_LevelBrick) {
		m_LevelBrick = AuthoredFields::FindComponent<Quennel::Programming::ProceduralGeneration::LevelBrick>(
		    *this, m_LevelBrickName);
	}
	const Quennel::Programming::ProceduralGeneration::LevelBrick* const brick = m_LevelBrick.Get();
	if (brick == nullptr) {
		Debug::LogWarningCat("[BuildingPathDetection] No brick on ", sceneObject().name(), "; the box stays as it was");
		return;
	}
	const Engine::Vector3 start = transform().position();
	const Engine::Vector3 end = brick->GetEndBrickPosition();
	m_Center = {(start.x + (start.x + end.x)) / 2.0f, start.y, (start.z + (start.z + end.z)) / 2.0f};
	const Engine::Vector3& ownEnd = brick->EndBrickPosition();
	// The width is the brick's own end x plus the authored offset, so an end x of 6 with offset 2
	// gives 8 and a half width of 4.
	m_Size = {ownEnd.x + m_XOffset, BOX_HEIGHT, ownEnd.z};
	// The half height is the full height on purpose: the box reaches 100 above and below the detector.
	m_HalfSize = {m_Size.x / 2.0f, BOX_HEIGHT, m_Size.z / 2.0f};
}

void BuildingPathDetection::CheckBuildings() {
	// This must run before the query, which reads m_Center and m_HalfSize. Without a brick the
	// query still runs, with the values those fields already had.
	ComputeCheckBox();
	const std::vector<Engine::Collider*> found =
	    Engine::Physics::OverlapBox(m_Center, m_HalfSize, transform().rotation(), m_EnvironmentLayer);
	// Objects are collected before the first is switched off, so no collider is read after that
	// point. An object with several colliders appears more than once, which only repeats the same
	// SetActive call.
	std::vector<Engine::SceneObject*> objects;
	for (const Engine::Collider* const collider : found) {
		objects.push_back(&collider->sceneObject());
	}
	for (Engine::SceneObject* const object : objects) {
		object->SetActive(false);
	}
}

Engine::Vector2 BuildingPathDetection::GetCenterPosition(const std::span<const Engine::Vector2> points) {
	// An empty span gives the default vector and avoids dividing by zero.
	if (points.empty()) {
		return {};
	}
	Engine::Vector2 sum;
	for (const Engine::Vector2& point : points) {
		sum += point;
	}
	return sum / static_cast<float>(points.size());
}
} // namespace Mirrowick::Brenk
