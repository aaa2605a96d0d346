/*
 * Creates, blends and decomposes rotations, with angles in degrees at the interface and radians
 * inside. Components are stored x, y, z, w, whereas GLM's constructor takes w first, so values
 * cross over through the ToGlm and FromGlm helpers. Inputs too short to define a direction or
 * rotation mostly fall back to the identity. A quaternion and its negation describe the same
 * rotation, which the blending and angle code allows for.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Scalar.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {
const Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

namespace {
glm::quat ToGlm(const Quaternion& q) {
	return glm::quat(q.w, q.x, q.y, q.z);
}
Quaternion FromGlm(const glm::quat& q) {
	return {q.x, q.y, q.z, q.w};
}
glm::vec3 ToGlm(const Vector3& v) {
	return {v.x, v.y, v.z};
}

float WrapDegrees(const float angle) {
	const float wrapped = Scalar::Repeat(angle, 360.0f);
	// Repeat may return the full 360 for a tiny negative angle; this folds it to 0.
	return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

Quaternion Quaternion::Euler(const float x, const float y, const float z) {
	const Quaternion aboutX = AngleAxis(x, Vector3::right);
	const Quaternion aboutY = AngleAxis(y, Vector3::up);
	const Quaternion aboutZ = AngleAxis(z, Vector3::forward);
	// The rightmost factor acts first, so the turn is about Z, then X, then Y. eulerAngles unpacks
	// this same order, and the two must change together.
	return aboutY * aboutX * aboutZ;
}

Quaternion Quaternion::AngleAxis(const float angle, const Vector3& axis) {
	const Vector3 unit = axis.normalized();
	if (unit.sqrMagnitude() == 0.0f) {
		return identity;
	}
	return FromGlm(glm::angleAxis(angle * Scalar::Deg2Rad, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
	const Vector3 zAxis = forward.normalized();
	if (zAxis.sqrMagnitude() == 0.0f) {
		return identity;
	}
	Vector3 xAxis = Vector3::Cross(up, zAxis).normalized();
	if (xAxis.sqrMagnitude() == 0.0f) {
		// Up is parallel to forward: any perpendicular will do, so take the rotation that turns Z onto forward.
		return FromToRotation(Vector3::forward, zAxis);
	}
	// Recomputing Y from the other two axes keeps the basis orthogonal even when up is not
	// perpendicular to forward, so up is just a hint.
	const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
	const glm::mat3 basis(ToGlm(xAxis), ToGlm(yAxis), ToGlm(zAxis));
	return Normalize(FromGlm(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
	const Vector3 from = fromDirection.normalized();
	const Vector3 to = toDirection.normalized();
	if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) {
		return identity;
	}
	const float cosine = Vector3::Dot(from, to);
	// For opposite directions the cross product and 1 + cosine both approach zero, leaving no
	// axis. A half turn about any perpendicular works; the right vector supplies one unless from
	// lies along it, in which case up does.
	if (cosine < -0.999999f) {
		Vector3 axis = Vector3::Cross(Vector3::right, from);
		if (axis.sqrMagnitude() < 1e-6f) {
			axis = Vector3::Cross(Vector3::up, from);
		}
		return AngleAxis(180.0f, axis);
	}
	const Vector3 axis = Vector3::Cross(from, to);
	// The cross product has length sin(a) and w is 1 + cos(a), which are 2cos(a/2) times the
	// half-angle sine and cosine, so normalizing gives the rotation without trigonometry. From X
	// to Y this is (0, 0, 1, 1), scaled to (0, 0, 0.707, 0.707).
	return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, const float t) {
	return SlerpUnclamped(a, b, Scalar::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, const float t) {
	// glm::slerp takes the short way round and falls back to a linear blend for nearly equal rotations.
	return Normalize(FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, const float t) {
	return LerpUnclamped(a, b, Scalar::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, const float t) {
	// Flipping b when the dot product is negative picks the equivalent quaternion on the near
	// side, so the blend takes the shorter arc.
	const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
	const Quaternion blended{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
	                         a.w + (sign * b.w - a.w) * t};
	// A straight blend cuts inside the unit sphere, so its length must be restored.
	return Normalize(blended);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, const float maxDegreesDelta) {
	const float angle = Angle(from, to);
	if (angle == 0.0f) {
		return to;
	}
	// With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents passing the target.
	// The zero-angle return above keeps this division valid.
	return SlerpUnclamped(from, to, Scalar::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
	// The absolute value treats q and -q as one rotation, and the cap keeps rounding from pushing
	// acos out of its domain.
	const float dot = Scalar::Min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
	// Near 1, acos magnifies rounding noise, so angles under roughly 0.16 degrees report as 0.
	// RotateTowards therefore snaps to its target at that distance.
	return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Scalar::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
	return FromGlm(glm::inverse(ToGlm(rotation)));
}

Quaternion Quaternion::Normalize(const Quaternion& rotation) {
	const float length = std::sqrt(Dot(rotation, rotation));
	if (length < Scalar::Epsilon) {
		return identity;
	}
	return {rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length};
}

Vector3 Quaternion::eulerAngles() const {
	// The rotation matrix is Ry * Rx * Rz; its row 1, column 2 holds -sin(x).
	const glm::mat3 m = glm::mat3_cast(ToGlm(Normalize(*this)));
	// GLM indexes by column first; this lets the code below read as row, column.
	const auto at = [&m](const int row, const int column) { return m[column][row]; };
	const float sinX = Scalar::Clamp(-at(1, 2), -1.0f, 1.0f);
	const float angleX = std::asin(sinX);
	float angleY = 0.0f;
	float angleZ = 0.0f;
	// Away from the poles cos(x) is positive and cancels inside both atan2 calls. Within about
	// 0.26 degrees of straight up or down it is too small to divide out reliably.
	if (std::fabs(sinX) < 0.99999f) {
		angleY = std::atan2(at(0, 2), at(2, 2));
		angleZ = std::atan2(at(1, 0), at(1, 1));
	} else {
		// Gimbal lock: only y - z (or y + z) is defined, so all of it goes to y.
		angleY = std::atan2(-at(2, 0), at(0, 0));
	}
	// asin gives x between -90 and 90, so a pitch of -30 is reported as 330.
	return {WrapDegrees(angleX * Scalar::Rad2Deg), WrapDegrees(angleY * Scalar::Rad2Deg),
	        WrapDegrees(angleZ * Scalar::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
	const Quaternion unit = Normalize(*this);
	angle = 2.0f * std::acos(Scalar::Clamp(unit.w, -1.0f, 1.0f)) * Scalar::Rad2Deg;
	// Derives the half-angle sine from w, floored at 0 against rounding. When it is almost zero
	// there is hardly any rotation to take an axis from, so right is returned instead of dividing.
	const float sinHalf = std::sqrt(Scalar::Max(0.0f, 1.0f - unit.w * unit.w));
	axis = sinHalf < 1e-6f ? Vector3::right : Vector3{unit.x / sinHalf, unit.y / sinHalf, unit.z / sinHalf};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
	return FromGlm(ToGlm(a) * ToGlm(b));
}

// Expects a unit quaternion; the rotation is not normalized here.
Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
	const glm::vec3 rotated = ToGlm(rotation) * ToGlm(point);
	return {rotated.x, rotated.y, rotated.z};
}

bool operator==(const Quaternion& a, const Quaternion& b) {
	// Unlike Angle, this keeps the sign of the dot product, so q and -q compare as different.
	return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
} // namespace Engine
