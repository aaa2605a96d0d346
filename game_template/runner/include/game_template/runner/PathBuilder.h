#pragma once

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace Quennel::RunnerTemplate {
/// An editing aid: joins the Bezier paths placed under its object into one world-space path, one segment per path.
class PathBuilder : public Engine::Behaviour {
public:
	/// The paths become, per direct child in order, the first path on that child or below it, active or not (a tree
	/// being built is inactive).
	void GetEveryChildrenPaths();
	/// The built path becomes one cubic chain through the paths in order: the first path's first anchor and handle,
	/// per joint the last handle of one path, the anchor halfway between the two paths' meeting anchors and the
	/// first handle of the next, then the last path's last handle and anchor; the built path works in world space.
	/// Of a path in its object's frame, the points at even indices are turned by this object's rotation before
	/// they leave the path's frame, the others are not. Nothing is built from no path.
	void BuildPath();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	std::vector<Engine::Handle<Tarvo::Bezier::BezierPath>> m_Paths;
	Engine::Handle<Tarvo::Bezier::BezierPath> m_BuiltPath;
};
} // namespace Quennel::RunnerTemplate
