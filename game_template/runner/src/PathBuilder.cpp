/*
 * Gathers Bezier paths from the children and joins them into one curve. GetEveryChildrenPaths
 * fills m_Paths in child order, which becomes the order of the chain; BuildPath then copies each
 * usable path into world coordinates and writes the result to m_BuiltPath. The list can also be
 * filled by hand, since BuildPath reads only m_Paths.
 */
#include "game_template/runner/PathBuilder.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstddef>

namespace Quennel::RunnerTemplate {
namespace {
using Engine::Vector3;

/// The path's points and normals in world coordinates, points turned as BuildPath describes.
struct WorldPoints {
	std::vector<Vector3> Points;
	// Up is what remains when the curve has no normals.
	Vector3 FirstNormal = Vector3::up;
	Vector3 LastNormal = Vector3::up;
};

WorldPoints Gather(const Tarvo::Bezier::BezierPath& path, const Engine::Quaternion& builderRotation) {
	WorldPoints world;
	const std::vector<Vector3>& points = path.Curve().Points();
	const Engine::Transform& frame = path.transform();
	for (std::size_t i = 0; i < points.size(); ++i) {
		if (path.UseWorldSpace()) {
			world.Points.push_back(points[i]);
		} else {
			world.Points.push_back(frame.TransformPoint(i % 2 == 0 ? builderRotation * points[i] : points[i]));
		}
	}
	const std::vector<Vector3>& normals = path.Curve().Normals();
	if (!normals.empty()) {
		// Normals are directions, so they are only rotated, without the frame's position or scale;
		// the builder's rotation doesn't touch them.
		const Engine::Quaternion turn = path.UseWorldSpace() ? Engine::Quaternion::identity : frame.rotation();
		world.FirstNormal = turn * normals.front();
		world.LastNormal = turn * normals.back();
	}
	return world;
}
} // namespace

void PathBuilder::GetEveryChildrenPaths() {
	m_Paths.clear();
	const Engine::Transform& self = transform();
	for (int i = 0; i < self.childCount(); ++i) {
		if (Tarvo::Bezier::BezierPath* const path =
		        self.GetChild(i)->sceneObject().GetComponentInChildren<Tarvo::Bezier::BezierPath>(true)) {
			m_Paths.emplace_back(path);
		}
	}
}

void PathBuilder::BuildPath() {
	Tarvo::Bezier::BezierPath* const built = m_BuiltPath.Get();
	if (built == nullptr) {
		return;
	}
	std::vector<WorldPoints> paths;
	for (const Engine::Handle<Tarvo::Bezier::BezierPath>& handle : m_Paths) {
		const Tarvo::Bezier::BezierPath* const path = handle.Get();
		// A cubic segment needs four points. Shorter paths and null handles are left out, which
		// keeps the indices 1 and size - 2 below valid.
		if (path != nullptr && path->Curve().NumPoints() >= 4) {
			paths.push_back(Gather(*path, transform().rotation()));
		}
	}
	std::vector<Vector3>& points = built->Curve().Points();
	// Cleared before the empty check, so a build from no usable path leaves the built path without
	// points.
	points.clear();
	if (paths.empty()) {
		return;
	}
	std::vector<Vector3> normals{paths.front().FirstNormal};
	points = {paths.front().Points[0], paths.front().Points[1]};
	// Each joint adds three points and one normal, so n paths give 3n + 1 points and n + 1
	// normals: two paths make 7 points. A path ending at z = 10 and a next one starting at z = 12
	// meet at z = 11, while their handles stay where they were. Points of a longer path between
	// its first two and last two are not used.
	for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
		const std::vector<Vector3>& before = paths[i].Points;
		const std::vector<Vector3>& after = paths[i + 1].Points;
		points.push_back(before[before.size() - 2]);
		points.push_back(Vector3::Lerp(before.back(), after.front(), 0.5f));
		points.push_back(after[1]);
		normals.push_back(paths[i + 1].FirstNormal);
	}
	const std::vector<Vector3>& last = paths.back().Points;
	points.push_back(last[last.size() - 2]);
	points.push_back(last.back());
	normals.push_back(paths.back().LastNormal);
	built->Curve().SetNormals(std::move(normals));
	built->SetUseWorldSpace(true);
}

void PathBuilder::RemapReferences(const Engine::CloneMap& map) {
	for (Engine::Handle<Tarvo::Bezier::BezierPath>& path : m_Paths) {
		map.Remap(path);
	}
	map.Remap(m_BuiltPath);
}
} // namespace Quennel::RunnerTemplate
