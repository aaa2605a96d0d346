/*
 * Keeps buildings clear of the rail path and works out spots where new ones could stand.
 * ComputeData gathers the path's points and then hides the existing buildings that are too close
 * to one. ComputeBuildingPositions thins those points out by distance, and
 * ComputeAvailablePositions turns each kept point into two spots beside the path. Each step reads
 * the list filled by the one before, so the order matters.
 */
#include "game/brenk/BuildingPlacer.h"

#include "AuthoredFields.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/SharedRandom.h"

namespace Mirrowick::Brenk {
namespace {
// Drops the height so that distances are measured on the ground plane, whatever the slope of the
// path.
Engine::Vector3 OnGround(const Engine::Vector3& point) {
	return {point.x, 0.0f, point.z};
}
} // namespace

void BuildingPlacer::FromJson(const Engine::Json& json, BuildingPlacer& placer) {
	using namespace AuthoredFields;
	ReadStringList(json, "m_CurrentBuildings", placer.m_CurrentBuildingNames);
	ReadString(json, "m_PathFollower", placer.m_PathFollowerName);
	ReadFloat(json, "m_MinPathDistance", placer.m_MinPathDistance);
	ReadVector2(json, "m_RandomSpawnPosition", placer.m_RandomSpawnPosition);
	ReadFloat(json, "m_PointDistances", placer.m_PointDistances);
	ReadStringList(json, "m_BuildingsTemplate", placer.m_BuildingsTemplate);
}

void BuildingPlacer::RemapReferences(const Engine::CloneMap& map) {
	for (Engine::Handle<Building>& building : m_CurrentBuildings) {
		map.Remap(building);
	}
	map.Remap(m_PathFollower);
}

void BuildingPlacer::ResolveAuthoredReferences() {
	if (!m_PathFollower && !m_PathFollowerName.empty()) {
		m_PathFollower = AuthoredFields::FindComponent<Tarvo::Bezier::PathFollower>(*this, m_PathFollowerName);
	}
	for (const std::string& name : m_CurrentBuildingNames) {
		// Names that resolve to nothing are passed over silently.
		if (Building* const building = AuthoredFields::FindComponent<Building>(*this, name)) {
			m_CurrentBuildings.emplace_back(building);
		}
	}
	// Clearing the names makes later calls harmless; otherwise each call would add the same
	// buildings again.
	m_CurrentBuildingNames.clear();
}

void BuildingPlacer::ComputeData() {
	ComputePoints();
	CheckCurrentBuilding();
}

void BuildingPlacer::ComputePoints() {
	ResolveAuthoredReferences();
	// Old points go before the follower is checked, so a missing follower leaves the list empty
	// rather than stale.
	m_Points.clear();
	Tarvo::Bezier::PathFollower* const follower = m_PathFollower.Get();
	if (follower == nullptr) {
		return;
	}
	for (const std::vector<Engine::Vector3>& path : follower->GetPathsPoints()) {
		m_Points.insert(m_Points.end(), path.begin(), path.end());
	}
}

bool BuildingPlacer::IsAvailablePosition(const Engine::Vector3& position, const float radius) const {
	const Engine::Vector3 ground = OnGround(position);
	// With a minimum distance of 5 and a radius of 3, a point 7.9 away blocks the spot and one
	// exactly 8 away does not. Without points every spot is available.
	const float clearance = m_MinPathDistance + radius;
	for (const Engine::Vector3& point : m_Points) {
		if (Engine::Vector3::Distance(OnGround(point), ground) < clearance) {
			return false;
		}
	}
	return true;
}

void BuildingPlacer::CheckCurrentBuilding() {
	ResolveAuthoredReferences();
	for (const Engine::Handle<Building>& handle : m_CurrentBuildings) {
		Building* const building = handle.Get();
		if (building != nullptr && !IsAvailablePosition(building->transform().position(), building->m_Radius)) {
			building->sceneObject().SetActive(false);
		}
	}
}

void BuildingPlacer::ComputeBuildingPositions() {
	m_BuildingPositions.clear();
	if (m_Points.empty()) {
		return;
	}
	// The first point is kept whatever the spacing.
	m_BuildingPositions.push_back(m_Points.front());
	float distance = 0.0f;
	for (std::size_t i = 1; i < m_Points.size(); ++i) {
		// Distance is summed along the path, not taken straight from the last kept point. With
		// points 4 apart and a spacing of 10, the sum reaches 12 at the third step; that point is
		// kept and the extra 2 is dropped by the reset.
		distance += Engine::Vector3::Distance(OnGround(m_Points[i - 1]), OnGround(m_Points[i]));
		if (distance >= m_PointDistances) {
			m_BuildingPositions.push_back(m_Points[i]);
			distance = 0.0f;
		}
	}
}

void BuildingPlacer::ComputeAvailablePositions() {
	m_AvailablePositions.clear();
	const Engine::Vector2 spread = m_RandomSpawnPosition;
	for (const Engine::Vector3& position : m_BuildingPositions) {
		// One spot goes to the +x side and one to the -x side in world axes, whatever the path's
		// direction. With a minimum of 5 and spread.x of 3, each lies 5 to 8 away in x. The result
		// is not tested with IsAvailablePosition here.
		const float a = Engine::SharedRandom::Range(0.0f, spread.x);
		const float b = Engine::SharedRandom::Range(-spread.y, spread.y);
		m_AvailablePositions.push_back(position + Engine::Vector3{m_MinPathDistance + a, 0.0f, b});
		const float c = Engine::SharedRandom::Range(0.0f, spread.x);
		const float e = Engine::SharedRandom::Range(-spread.y, spread.y);
		m_AvailablePositions.push_back(position - Engine::Vector3{m_MinPathDistance + c, 0.0f, e});
	}
}
} // namespace Mirrowick::Brenk
