/*
 * Edits the flat point list of a spline and keeps its controls in step with its anchors. Adding,
 * splitting, moving and closing change the list first and then, in automatic mode, derive controls
 * through AutoSetAnchorControlPoints, which places one anchor's two controls from the neighbouring
 * anchors. The end controls of an open curve come last, because they are computed from the
 * controls beside them. Without that mode, adding and closing mirror existing controls instead.
 * Indices that may run past either end of a closed curve go through LoopIndex.
 */
#include "toolkit/bezier/BezierCurve.h"

#include <stdexcept>

namespace Tarvo::Bezier {
using Engine::Vector3;

namespace {
bool IsControlPoint(const int i) {
	return i % 3 != 0;
}
} // namespace

BezierCurve::BezierCurve()
    : m_Points{Vector3(-1.0f, 0.0f, 0.0f), Vector3(-0.5f, 0.5f, 0.0f), Vector3(0.5f, -0.5f, 0.0f),
               Vector3(1.0f, 0.0f, 0.0f)} {}

int BezierCurve::LoopIndex(const int i) const {
	// Adding count once makes indices down to -count wrap: with 6 points, -1 gives 5 and 6 gives
	// 0. Anything lower stays negative and is refused by the bounds-checked read.
	const int count = NumPoints();
	// An empty list has nothing to wrap into; the index is handed on so the read that follows reports it.
	return count == 0 ? i : (i + count) % count;
}

std::array<Vector3, 4> BezierCurve::GetPointsInSegment(const int i) const {
	return {(*this)[i * 3], (*this)[i * 3 + 1], (*this)[i * 3 + 2], (*this)[LoopIndex(i * 3 + 3)]};
}

void BezierCurve::SetIsClosed(const bool closed) {
	if (closed == m_IsClosed) {
		return;
	}
	m_IsClosed = closed;
	if (closed) {
		const int count = NumPoints();
		// Both mirrors are computed before the list grows, while count - 1 is still the last
		// anchor and count - 2 its incoming control.
		const Vector3 lastControl = 2.0f * At(count - 1) - At(count - 2);
		const Vector3 firstControl = 2.0f * At(0) - At(1);
		m_Points.push_back(lastControl);
		m_Points.push_back(firstControl);
		if (m_AutoSetControlPoints) {
			AutoSetAnchorControlPoints(0);
			// The last anchor now sits three from the end: 4 points become 6, and it stays at
			// index 3.
			AutoSetAnchorControlPoints(NumPoints() - 3);
		}
	} else {
		m_Points.resize(m_Points.size() >= 2 ? m_Points.size() - 2 : 0);
		if (m_AutoSetControlPoints) {
			AutoSetStartAndEndControls();
		}
	}
}

void BezierCurve::SetAutoSetControlPoints(const bool autoSet) {
	if (autoSet == m_AutoSetControlPoints) {
		return;
	}
	m_AutoSetControlPoints = autoSet;
	if (autoSet) {
		AutoSetAllControlPoints();
	}
}

void BezierCurve::AddAnchorPoint(const Vector3& anchorPosition) {
	const int count = NumPoints();
	const Vector3 control = 2.0f * At(count - 1) - At(count - 2);
	m_Points.push_back(control);
	m_Points.push_back((anchorPosition + control) * 0.5f);
	m_Points.push_back(anchorPosition);
	if (m_AutoSetControlPoints) {
		AutoSetAllAffectedControlPoints(NumPoints() - 1);
	}
}

void BezierCurve::SplitSegment(const Vector3& anchorPosition, const int segmentIndex) {
	const int insertAt = segmentIndex * 3 + 2;
	if (segmentIndex < 0 || insertAt > NumPoints()) {
		throw std::out_of_range("segment index out of range");
	}
	// The zeros only hold the places of the new anchor's controls; both branches below overwrite
	// them. Splitting segment 0 inserts at 2, so the anchor lands on index 3 and the old second
	// control moves to 5, still ahead of its own anchor.
	m_Points.insert(m_Points.begin() + insertAt, {Vector3::zero, anchorPosition, Vector3::zero});
	if (m_AutoSetControlPoints) {
		AutoSetAllAffectedControlPoints(insertAt + 1);
	} else {
		AutoSetAnchorControlPoints(insertAt + 1);
	}
}

void BezierCurve::DeleteAnchorPoint(const int anchorIndex) {
	if (NumSegments() <= 2 && (m_IsClosed || NumSegments() <= 1)) {
		return;
	}
	const int count = NumPoints();
	int first = anchorIndex - 1;
	if (anchorIndex == 0) {
		if (m_IsClosed) {
			// Anchor 0's incoming control is stored in the last slot. The next anchor becomes
			// anchor 0, so its incoming control, at index 2, has to move there before the first
			// three points are erased.
			At(count - 1) = At(2);
		}
		first = 0;
	} else if (anchorIndex == count - 1 && !m_IsClosed) {
		// The end anchor has no outgoing control, so the three points end with it: of 7 points,
		// deleting anchor 6 removes 4 to 6, while deleting anchor 3 removes 2 to 4.
		first = anchorIndex - 2;
	}
	if (first < 0 || first + 3 > count) {
		throw std::out_of_range("anchor index out of range");
	}
	m_Points.erase(m_Points.begin() + first, m_Points.begin() + first + 3);
}

void BezierCurve::MovePoint(const int i, const Vector3& position) {
	if (IsControlPoint(i) && m_AutoSetControlPoints) {
		return;
	}
	Vector3& point = At(i);
	// Taken before the point is overwritten, since the controls beside an anchor shift by the same
	// amount.
	const Vector3 delta = position - point;
	point = position;
	if (m_AutoSetControlPoints) {
		AutoSetAllAffectedControlPoints(i);
		return;
	}
	if (!IsControlPoint(i)) {
		if (i + 1 < NumPoints() || m_IsClosed) {
			At(LoopIndex(i + 1)) += delta;
		}
		if (i - 1 >= 0 || m_IsClosed) {
			At(LoopIndex(i - 1)) += delta;
		}
		return;
	}
	// Controls 2 and 4 both belong to anchor 3 and are each other's opposite. In a closed curve of
	// 6 points, control 5 gives anchor 6 and opposite 7, which wrap to 0 and 1.
	const bool nextIsAnchor = (i + 1) % 3 == 0;
	const int anchorIndex = nextIsAnchor ? i + 1 : i - 1;
	const int oppositeIndex = nextIsAnchor ? i + 2 : i - 2;
	if (HasIndex(oppositeIndex)) {
		const Vector3 anchor = At(LoopIndex(anchorIndex));
		Vector3& opposite = At(LoopIndex(oppositeIndex));
		// Only the direction follows the moved control; the opposite one keeps its own distance
		// from the anchor.
		opposite = anchor + (anchor - position).normalized() * Vector3::Distance(anchor, opposite);
	}
}

void BezierCurve::AutoSetAnchorControlPoints(const int anchorIndex) {
	const Vector3 anchor = At(anchorIndex);
	Vector3 direction;
	float previousDistance = 0.0f;
	float nextDistance = 0.0f;
	if (anchorIndex - 3 >= 0 || m_IsClosed) {
		const Vector3 offset = At(LoopIndex(anchorIndex - 3)) - anchor;
		direction += offset.normalized();
		previousDistance = offset.magnitude();
	}
	if (anchorIndex + 3 < NumPoints() || m_IsClosed) {
		const Vector3 offset = At(LoopIndex(anchorIndex + 3)) - anchor;
		direction -= offset.normalized();
		// The direction points back towards the previous anchor, so a negative distance sends the
		// next control forward. With the anchor at x = 0 and neighbours at -2 and 4, the direction
		// is -1 and the controls land at -1 and 2.
		nextDistance = -offset.magnitude();
	}
	direction = direction.normalized();
	if (HasIndex(anchorIndex - 1)) {
		At(LoopIndex(anchorIndex - 1)) = anchor + direction * previousDistance * 0.5f;
	}
	if (HasIndex(anchorIndex + 1)) {
		At(LoopIndex(anchorIndex + 1)) = anchor + direction * nextDistance * 0.5f;
	}
}

void BezierCurve::AutoSetStartAndEndControls() {
	if (m_IsClosed) {
		return;
	}
	const int count = NumPoints();
	// An end anchor has a neighbour on one side only, so its control is put halfway to the
	// segment's other control, which must already be derived.
	At(1) = (At(0) + At(2)) * 0.5f;
	At(count - 2) = (At(count - 1) + At(count - 3)) * 0.5f;
}

void BezierCurve::AutoSetAllControlPoints() {
	for (int i = 0; i < NumPoints(); i += 3) {
		AutoSetAnchorControlPoints(i);
	}
	AutoSetStartAndEndControls();
}

void BezierCurve::AutoSetAllAffectedControlPoints(const int updatedAnchorIndex) {
	for (int i = updatedAnchorIndex - 3; i < updatedAnchorIndex + 3; i += 3) {
		if (HasIndex(i)) {
			AutoSetAnchorControlPoints(LoopIndex(i));
		}
	}
	AutoSetStartAndEndControls();
}
} // namespace Tarvo::Bezier
