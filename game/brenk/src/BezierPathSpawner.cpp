/*
 * Lays rail links along a Bezier path when the component starts. SpawnLinks finds the path by its
 * authored name, samples it evenly and places a copy of the library's link template at every
 * fourth sample.
 */
#include "game/brenk/BezierPathSpawner.h"

#include "game/brenk/Library.h"

#include "AuthoredFields.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
namespace {
constexpr float LINK_SPACING = 0.5f;
constexpr std::size_t LINK_STEP = 4;
} // namespace

void BezierPathSpawner::FromJson(const Engine::Json& json, BezierPathSpawner& spawner) {
	AuthoredFields::ReadInt(json, "m_BezierPathResolution", spawner.m_BezierPathResolution);
	AuthoredFields::ReadString(json, "m_BezierPath", spawner.m_BezierPathName);
}

void BezierPathSpawner::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_BezierPath);
}

void BezierPathSpawner::Start() {
	SpawnLinks();
}

void BezierPathSpawner::SpawnLinks() {
	// A handle that is already set, for instance by cloning, wins over the authored name.
	if (!m_BezierPath) {
		m_BezierPath = AuthoredFields::FindComponent<Tarvo::Bezier::BezierPath>(*this, m_BezierPathName);
	}
	Tarvo::Bezier::BezierPath* const path = m_BezierPath.Get();
	const Library* const library = Library::Instance();
	if (path == nullptr || library == nullptr) {
		Debug::LogWarningCat("[BezierPathSpawner] No path or library on ", sceneObject().name(), "; no rail links");
		return;
	}
	const std::shared_ptr<Tarvo::Bezier::BezierPath::PointsData> samples =
	    path->CalculateEvenlySpacedPoints(LINK_SPACING, static_cast<float>(m_BezierPathResolution));
	const std::vector<Engine::Vector3>& points = samples->Points;
	const std::vector<Engine::Vector3>& normals = samples->Normals;
	// The step of 4 puts links about 4 * 0.5 = 2 units apart. The bound keeps points[i + 1] valid
	// and stays clear of the path's end: 10 points give links at 0 and 4 only.
	for (std::size_t i = 0; i + 2 < points.size() && i < normals.size(); i += LINK_STEP) {
		Engine::SceneObject* const link = Engine::Object::Instantiate(library->RailsLinker, &transform());
		// The same template would be asked for again on each pass, so one failure ends the loop.
		if (link == nullptr) {
			return;
		}
		link->transform().SetPositionAndRotation(
		    points[i], Engine::Quaternion::LookRotation(points[i + 1] - points[i], normals[i]));
	}
}
} // namespace Mirrowick::Brenk
