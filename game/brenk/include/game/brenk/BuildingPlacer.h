#pragma once

#include "game/brenk/Building.h"

#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// Keeps a level's authored buildings clear of its rails: every building whose footprint comes closer than the
/// clearance to a rail point is hidden. Two authoring operations propose building positions along the rails.
class BuildingPlacer : public Engine::Behaviour {
public:
	/// Reads the authored fields; "m_CurrentBuildings" and "m_PathFollower" name objects under this one.
	static void FromJson(const Engine::Json& json, BuildingPlacer& placer);

	/// ComputePoints, then CheckCurrentBuilding.
	void ComputeData();
	/// The rail points become every sample of the follower's chain, paths in chain order; none without a follower.
	void ComputePoints();
	/// On the ground plane: false when a rail point lies closer than the clearance plus radius to position.
	[[nodiscard]] bool IsAvailablePosition(const Engine::Vector3& position, float radius) const;
	/// Deactivates every listed building that is too close to the rails; hides, never shows.
	void CheckCurrentBuilding();
	/// Authoring: the first rail point, then a point each m_PointDistances of ground distance along the rails.
	void ComputeBuildingPositions();
	/// Authoring: two random proposals beside each building position, drawn from the engine's shared generator.
	void ComputeAvailablePositions();

	[[nodiscard]] const std::vector<Engine::Handle<Building>>& CurrentBuildings() const { return m_CurrentBuildings; }
	[[nodiscard]] const std::vector<std::string>& BuildingsTemplate() const { return m_BuildingsTemplate; }
	[[nodiscard]] const std::vector<Engine::Vector3>& AvailablePositions() const { return m_AvailablePositions; }
	[[nodiscard]] const std::vector<Engine::Vector3>& BuildingPositions() const { return m_BuildingPositions; }
	[[nodiscard]] const std::vector<Engine::Vector3>& Points() const { return m_Points; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	std::vector<Engine::Handle<Building>> m_CurrentBuildings;
	Engine::Handle<Tarvo::Bezier::PathFollower> m_PathFollower;
	float m_MinPathDistance = 25.0f;
	Engine::Vector2 m_RandomSpawnPosition{10.0f, 10.0f};
	float m_PointDistances = 50.0f;
	/// Template names of the buildings the authoring tools lay out.
	std::vector<std::string> m_BuildingsTemplate;
	std::vector<Engine::Vector3> m_Points;

private:
	void ResolveAuthoredReferences();

	std::vector<Engine::Vector3> m_BuildingPositions;
	std::vector<Engine::Vector3> m_AvailablePositions;
	std::vector<std::string> m_CurrentBuildingNames;
	std::string m_PathFollowerName;
};
} // namespace Mirrowick::Brenk
