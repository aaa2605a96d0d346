#pragma once

#include "engine/json/Json.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace Tarvo::Bezier {
/// A cubic Bezier spline in 3D: anchor k at index 3k, its outgoing control at 3k + 1 and the next anchor's incoming
/// control at 3k + 2. An open curve of n segments holds 3n + 1 points, a closed one 3n (its last segment returns to
/// anchor 0). Reads of a point, segment or normal out of range throw std::out_of_range before anything changes.
class BezierCurve {
public:
	/// One open segment from (-1, 0, 0) to (1, 0, 0), manual control points.
	BezierCurve();

	/// Reads the authored m_Points ([x, y, z] each), m_Normals, m_IsClosed and m_AutoSetControlPoints as stored,
	/// without deriving anything. Points that make no whole curve (3n + 1 open, 3n closed, one segment at least)
	/// leave the points and the closed flag as they were, with a warning.
	static void FromJson(const Engine::Json& json, BezierCurve& curve);

	[[nodiscard]] int NumPoints() const { return static_cast<int>(m_Points.size()); }
	[[nodiscard]] int NumSegments() const { return NumPoints() / 3; }
	/// The point list itself; edits through it bypass the automatic control points.
	[[nodiscard]] std::vector<Engine::Vector3>& Points() { return m_Points; }
	[[nodiscard]] const std::vector<Engine::Vector3>& Points() const { return m_Points; }
	/// One authored up direction per anchor; sampling reads NumSegments + 1 of them.
	[[nodiscard]] const std::vector<Engine::Vector3>& Normals() const { return m_Normals; }
	void SetNormals(std::vector<Engine::Vector3> normals) { m_Normals = std::move(normals); }
	/// One point; writing through it does not re-derive control points.
	[[nodiscard]] Engine::Vector3& operator[](int i) { return m_Points.at(static_cast<std::size_t>(i)); }
	[[nodiscard]] const Engine::Vector3& operator[](int i) const { return m_Points.at(static_cast<std::size_t>(i)); }

	[[nodiscard]] bool IsClosed() const { return m_IsClosed; }
	/// Closing appends two mirrored controls that join the last anchor to the first; opening removes them.
	void SetIsClosed(bool closed);
	[[nodiscard]] bool AutoSetControlPoints() const { return m_AutoSetControlPoints; }
	/// Switching it on derives every control point from the anchors at once.
	void SetAutoSetControlPoints(bool autoSet);

	/// Appends a segment ending at anchorPosition, its first control mirroring the last incoming control.
	void AddAnchorPoint(const Engine::Vector3& anchorPosition);
	/// Inserts an anchor between the two controls of segment segmentIndex; its own controls are always derived.
	void SplitSegment(const Engine::Vector3& anchorPosition, int segmentIndex);
	/// Removes an anchor with its controls; an open curve keeps at least one segment, a closed one two.
	void DeleteAnchorPoint(int anchorIndex);
	/// Moves a point; a moved anchor carries its controls along, a moved control turns its opposite one. Controls
	/// cannot be moved while the automatic mode is on.
	void MovePoint(int i, const Engine::Vector3& position);

	/// Indices 3i, 3i + 1, 3i + 2 and LoopIndex(3i + 3).
	[[nodiscard]] std::array<Engine::Vector3, 4> GetPointsInSegment(int i) const;
	/// (i + count) modulo count, keeping the sign of the dividend.
	[[nodiscard]] int LoopIndex(int i) const;

	/// Points spacing apart along the curve, from anchor 0; normals gets one normal per point, the first straight up.
	/// A spacing or resolution that is not positive gives anchor 0 alone, with a warning.
	[[nodiscard]] std::vector<Engine::Vector3>
	CalculateEvenlySpacedPoints(float spacing, std::vector<Engine::Vector3>& normals, float resolution) const;
	[[nodiscard]] std::vector<Engine::Vector3> CalculateEvenlySpacedPoints(float spacing, float resolution) const;
	/// The points of one segment at spacing 0.1 and resolution 10.
	[[nodiscard]] std::vector<Engine::Vector3> CalculateEvenlySpacedPointsInSegment(int segmentIndex) const;
	/// The point at t over the whole curve; t must lie in [0, 1).
	[[nodiscard]] Engine::Vector3 EvaluateBezier(float t) const;
	/// The point at distance along a polyline of samples (which must not be empty): the first sample below 0, the
	/// last past the end; a closed curve wraps the distance by pathLength.
	[[nodiscard]] Engine::Vector3 GetPointAtDistance(const std::vector<Engine::Vector3>& pathPoints, float pathLength,
	                                                 float distance) const;
	/// The same for a curve that is closed or not, for callers that outlive the curve.
	[[nodiscard]] static Engine::Vector3 GetPointAtDistance(const std::vector<Engine::Vector3>& pathPoints,
	                                                        float pathLength, float distance, bool isClosed);

private:
	struct SegmentSampling {
		std::vector<Engine::Vector3>& Points;
		std::vector<Engine::Vector3>* Normals;
		float Carried = 0.0f;
		Engine::Vector3 Previous;
	};

	void AutoSetAnchorControlPoints(int anchorIndex);
	void AutoSetStartAndEndControls();
	void AutoSetAllControlPoints();
	void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
	[[nodiscard]] Engine::Vector3& At(int i) { return m_Points.at(static_cast<std::size_t>(i)); }
	[[nodiscard]] bool HasIndex(int i) const { return (i >= 0 && i < NumPoints()) || m_IsClosed; }
	static void CalculateEvenlySpacedPointsInSegment(SegmentSampling& sampling,
	                                                 const std::array<Engine::Vector3, 4>& segment,
	                                                 const Engine::Vector3& startNormal,
	                                                 const Engine::Vector3& endNormal, float spacing, float resolution);

	std::vector<Engine::Vector3> m_Points;
	std::vector<Engine::Vector3> m_Normals;
	bool m_IsClosed = false;
	bool m_AutoSetControlPoints = false;
};
} // namespace Tarvo::Bezier
