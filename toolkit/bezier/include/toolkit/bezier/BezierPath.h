#pragma once

#include "toolkit/bezier/BezierCurve.h"
#include "toolkit/bezier/BezierRenderer.h"

#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <vector>

namespace Tarvo::Bezier {
/// Places one BezierCurve on its object, in world coordinates or in the object's own frame, and answers in world
/// coordinates. A path in the object's own frame keeps its first even sampling for the rest of its life.
class BezierPath : public Engine::Component {
public:
	/// World-coordinate samples with one normal each.
	struct PointsData {
		std::vector<Engine::Vector3> Points;
		std::vector<Engine::Vector3> Normals;
	};

	/// A path with the default curve, in world coordinates, and a hidden preview bound to it.
	BezierPath();
	/// The copy starts without a cached sampling; its preview is bound to the copy once the copy is placed.
	BezierPath(const BezierPath& other);

	/// Reads the authored m_DisplayControlPoints, m_UseWorldSpace and m_BezierCurve (BezierCurve::FromJson).
	static void FromJson(const Engine::Json& json, BezierPath& path);

	[[nodiscard]] BezierCurve& Curve() { return m_BezierCurve; }
	[[nodiscard]] const BezierCurve& Curve() const { return m_BezierCurve; }
	[[nodiscard]] BezierRenderer& Renderer() { return m_BezierRenderer; }
	[[nodiscard]] const BezierRenderer& Renderer() const { return m_BezierRenderer; }
	[[nodiscard]] bool UseWorldSpace() const { return m_UseWorldSpace; }
	/// Takes effect for later reads; a sampling already cached stays as it is.
	void SetUseWorldSpace(bool useWorldSpace) { m_UseWorldSpace = useWorldSpace; }
	[[nodiscard]] bool DisplayControlPoints() const { return m_DisplayControlPoints; }
	void SetDisplayControlPoints(bool display) { m_DisplayControlPoints = display; }

	/// A new curve with the default points.
	[[nodiscard]] static BezierCurve CreatePath();
	/// A new hidden preview bound to this path, point distance 1.
	[[nodiscard]] BezierRenderer CreateRenderer();
	/// Point index of the curve in world coordinates.
	[[nodiscard]] Engine::Vector3 GetPointPosition(int index) const;
	/// The segment's four points in world coordinates.
	[[nodiscard]] std::array<Engine::Vector3, 4> GetPointsInSegment(int index) const;
	/// Even samples in world coordinates. A world-coordinate path samples afresh on every call. A path in its
	/// object's frame samples once and then returns that same record to every caller, whatever spacing and
	/// resolution are asked; the record is shared (what a caller appends stays in the cache).
	[[nodiscard]] std::shared_ptr<PointsData> CalculateEvenlySpacedPoints(float spacing, float resolution);
	/// One segment's samples at spacing 0.1, in world coordinates; never cached.
	[[nodiscard]] std::vector<Engine::Vector3> CalculateEvenlySpacedPointsInSegment(int segmentIndex) const;
	/// The curve's point at t in curve coordinates, not converted even for a path in its object's frame.
	[[nodiscard]] Engine::Vector3 EvaluateBezier(float t) const { return m_BezierCurve.EvaluateBezier(t); }
	/// Splits the segment at a world-coordinate anchor.
	void SplitSegment(const Engine::Vector3& anchorPosition, int segmentIndex);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	[[nodiscard]] Engine::Vector3 ToWorldPoint(const Engine::Vector3& point) const;

	bool m_DisplayControlPoints = true;
	bool m_UseWorldSpace = true;
	BezierCurve m_BezierCurve;
	BezierRenderer m_BezierRenderer;
	// Shared with every caller on purpose: the path follower appends the joint point to the next path's samples.
	std::shared_ptr<PointsData> m_LatestData;
};
} // namespace Tarvo::Bezier
