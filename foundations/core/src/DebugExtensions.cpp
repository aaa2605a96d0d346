/*
 * Turns each shape request into line segments and queues them as debug lines. The segment builders
 * do the geometry; the Debug... overloads funnel into the one that takes every argument, which
 * passes the segments to EmitTimed, while the Draw... ones go through EmitGizmo, which adds the
 * gizmo colour, zero duration and depth testing. That colour is the one piece of state shared
 * between calls, so it has to be set before the shapes it should tint.
 */
#include "foundations/core/DebugExtensions.h"

#include "ShapeSegments.h"
#include "engine/core/EngineState.h"
#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"

namespace {
using Engine::Bounds;
using Engine::Color;
using Engine::Matrix4x4;
using Engine::Transform;
using Engine::Vector3;
using Tarvo::Core::ShapeSegment;
using Tarvo::Core::ShapeSegments;

// Returns a reference so that the setter, the reset hook and EmitGizmo work on the same object.
// Being local to the function, it is initialised as white on the first call, whichever of them
// comes first.
Color& GizmoColorStorage() {
	static Color color = Color::white;
	return color;
}

// Each segment becomes its own Debug::DrawLine call with the same colour, duration and depth test,
// so the cost of a shape is its segment count: 3 for a point, 12 for a box, 36 for a circle.
void EmitTimed(const ShapeSegments& segments, const Color& color, const float duration, const bool depthTest) {
	for (const ShapeSegment& segment : segments) {
		Debug::DrawLine(segment.Start, segment.End, color, duration, depthTest);
	}
}

// The colour is read at each call, so a later SetGizmoColor affects only shapes requested after
// it.
void EmitGizmo(const ShapeSegments& segments) {
	EmitTimed(segments, GizmoColorStorage(), 0.0f, true);
}
} // namespace

void DebugExtensions::DebugPoint(const Vector3& position, const Color& color, const float scale, const float duration,
                                 const bool depthTest) {
	// Opaque black differs in alpha and stays black. This substitution belongs to DebugPoint
	// alone; the other shapes pass an all-zero colour on as it is.
	const Color shown = color == Color{0.0f, 0.0f, 0.0f, 0.0f} ? Color::white : color;
	EmitTimed(Tarvo::Core::PointSegments(position, scale), shown, duration, depthTest);
}

// Here a float right after the position is the scale, not the duration. With scale 1 each line
// reaches 0.5 to either side of the position.
void DebugExtensions::DebugPoint(const Vector3& position, const float scale, const float duration,
                                 const bool depthTest) {
	DebugPoint(position, Color::white, scale, duration, depthTest);
}

void DebugExtensions::DebugBounds(const Bounds& bounds, const Color& color, const float duration,
                                  const bool depthTest) {
	EmitTimed(Tarvo::Core::BoundsSegments(bounds), color, duration, depthTest);
}

// A float straight after the bounds is the duration, as a box has no radius or scale argument.
void DebugExtensions::DebugBounds(const Bounds& bounds, const float duration, const bool depthTest) {
	DebugBounds(bounds, Color::white, duration, depthTest);
}

// The matrix is taken at the time of the call, so a cube with a long duration stays where the
// transform was and does not follow it.
void DebugExtensions::DebugLocalCube(const Transform& transform, const Vector3& size, const Color& color,
                                     const Vector3& center, const float duration, const bool depthTest) {
	DebugLocalCube(transform.localToWorldMatrix(), size, color, center, duration, depthTest);
}

// The third argument decides the overload: a Color picks the coloured form, a Vector3 is read as
// the center and the cube is white.
void DebugExtensions::DebugLocalCube(const Transform& transform, const Vector3& size, const Vector3& center,
                                     const float duration, const bool depthTest) {
	DebugLocalCube(transform.localToWorldMatrix(), size, Color::white, center, duration, depthTest);
}

// center and size are both in local units and go through the matrix corner by corner. With a pure
// scale of 2, size (2,2,2) and center (0,1,0), local y runs from 0 to 2 and world y from 0 to 4.
void DebugExtensions::DebugLocalCube(const Matrix4x4& space, const Vector3& size, const Color& color,
                                     const Vector3& center, const float duration, const bool depthTest) {
	EmitTimed(Tarvo::Core::LocalCubeSegments(space, size, center), color, duration, depthTest);
}

void DebugExtensions::DebugLocalCube(const Matrix4x4& space, const Vector3& size, const Vector3& center,
                                     const float duration, const bool depthTest) {
	DebugLocalCube(space, size, Color::white, center, duration, depthTest);
}

// up need not be unit length, since the builder normalises it; only radius sets the size.
void DebugExtensions::DebugCircle(const Vector3& position, const Vector3& up, const Color& color, const float radius,
                                  const float duration, const bool depthTest) {
	EmitTimed(Tarvo::Core::CircleSegments(position, up, radius), color, duration, depthTest);
}

void DebugExtensions::DebugCircle(const Vector3& position, const Color& color, const float radius, const float duration,
                                  const bool depthTest) {
	DebugCircle(position, Vector3::up, color, radius, duration, depthTest);
}

// The second vector is the plane normal, not a second point on the circle.
void DebugExtensions::DebugCircle(const Vector3& position, const Vector3& up, const float radius, const float duration,
                                  const bool depthTest) {
	DebugCircle(position, up, Color::white, radius, duration, depthTest);
}

void DebugExtensions::DebugCircle(const Vector3& position, const float radius, const float duration,
                                  const bool depthTest) {
	DebugCircle(position, Vector3::up, Color::white, radius, duration, depthTest);
}

// Three full circles of 36 segments each, so one sphere queues 108 lines.
void DebugExtensions::DebugWireSphere(const Vector3& position, const Color& color, const float radius,
                                      const float duration, const bool depthTest) {
	EmitTimed(Tarvo::Core::WireSphereSegments(position, radius), color, duration, depthTest);
}

void DebugExtensions::DebugWireSphere(const Vector3& position, const float radius, const float duration,
                                      const bool depthTest) {
	DebugWireSphere(position, Color::white, radius, duration, depthTest);
}

// The axis is end - start. When both points coincide it falls back to world up and the two rims
// lie on top of each other.
void DebugExtensions::DebugCylinder(const Vector3& start, const Vector3& end, const Color& color, const float radius,
                                    const float duration, const bool depthTest) {
	EmitTimed(Tarvo::Core::CylinderSegments(start, end, radius), color, duration, depthTest);
}

void DebugExtensions::DebugCylinder(const Vector3& start, const Vector3& end, const float radius, const float duration,
                                    const bool depthTest) {
	DebugCylinder(start, end, Color::white, radius, duration, depthTest);
}

// direction's length is the slant length, not the height. For direction (0,2,0) and 45 degrees,
// the base centre lies about 1.41 above position and the base radius is also about 1.41.
void DebugExtensions::DebugCone(const Vector3& position, const Vector3& direction, const Color& color,
                                const float angle, const float duration, const bool depthTest) {
	EmitTimed(Tarvo::Core::ConeSegments(position, direction, angle), color, duration, depthTest);
}

// World up has length 1, so the slant lines of this form are 1 long.
void DebugExtensions::DebugCone(const Vector3& position, const Color& color, const float angle, const float duration,
                                const bool depthTest) {
	DebugCone(position, Vector3::up, color, angle, duration, depthTest);
}

// The float after direction is the angle here, whereas in DebugArrow the same position holds the
// duration.
void DebugExtensions::DebugCone(const Vector3& position, const Vector3& direction, const float angle,
                                const float duration, const bool depthTest) {
	DebugCone(position, direction, Color::white, angle, duration, depthTest);
}

void DebugExtensions::DebugCone(const Vector3& position, const float angle, const float duration,
                                const bool depthTest) {
	DebugCone(position, Vector3::up, Color::white, angle, duration, depthTest);
}

// The head scales with the ray: its slant lines are a quarter of direction's length, opened by 20
// degrees. A ray of length 4 gets slant lines of length 1.
void DebugExtensions::DebugArrow(const Vector3& position, const Vector3& direction, const Color& color,
                                 const float duration, const bool depthTest) {
	EmitTimed(Tarvo::Core::ArrowSegments(position, direction), color, duration, depthTest);
}

void DebugExtensions::DebugArrow(const Vector3& position, const Vector3& direction, const float duration,
                                 const bool depthTest) {
	DebugArrow(position, direction, Color::white, duration, depthTest);
}

// The cap centres sit radius inside the tips: from (0,0,0) to (0,4,0) with radius 1 they are at y
// 1 and 3. With tips only 1 apart both centres meet in the middle, and the sphere reaches 0.5 past
// each tip.
void DebugExtensions::DebugCapsule(const Vector3& start, const Vector3& end, const Color& color, const float radius,
                                   const float duration, const bool depthTest) {
	EmitTimed(Tarvo::Core::CapsuleSegments(start, end, radius), color, duration, depthTest);
}

void DebugExtensions::DebugCapsule(const Vector3& start, const Vector3& end, const float radius, const float duration,
                                   const bool depthTest) {
	DebugCapsule(start, end, Color::white, radius, duration, depthTest);
}

// Returns a copy, so a caller can save the colour, change it for a few shapes and set it back.
Color DebugExtensions::GizmoColor() {
	return GizmoColorStorage();
}

// The hook is registered once, on the first call. Until then nothing has changed the colour from
// white, so there is nothing to restore.
void DebugExtensions::SetGizmoColor(const Color& color) {
	// A colour left behind by one run must not tint the next, as the gizmo colour starts white each pass.
	static const Engine::Subscription s_Reset =
	    Engine::EngineState::AddResetHook([] { GizmoColorStorage() = Color::white; });
	GizmoColorStorage() = color;
}

// Unlike DebugPoint, this uses the gizmo colour as it stands, with no switch to white when it is
// all zero.
void DebugExtensions::DrawPoint(const Vector3& position, const float scale) {
	EmitGizmo(Tarvo::Core::PointSegments(position, scale));
}

void DebugExtensions::DrawBounds(const Bounds& bounds) {
	EmitGizmo(Tarvo::Core::BoundsSegments(bounds));
}

// Goes through the matrix overload, so the transform's scale and rotation apply to center as well
// as to size.
void DebugExtensions::DrawLocalCube(const Transform& transform, const Vector3& size, const Vector3& center) {
	DrawLocalCube(transform.localToWorldMatrix(), size, center);
}

void DebugExtensions::DrawLocalCube(const Matrix4x4& space, const Vector3& size, const Vector3& center) {
	EmitGizmo(Tarvo::Core::LocalCubeSegments(space, size, center));
}

void DebugExtensions::DrawCircle(const Vector3& position, const Vector3& up, const float radius) {
	EmitGizmo(Tarvo::Core::CircleSegments(position, up, radius));
}

// World up as the normal lays the circle flat in the horizontal plane.
void DebugExtensions::DrawCircle(const Vector3& position, const float radius) {
	DrawCircle(position, Vector3::up, radius);
}

void DebugExtensions::DrawCylinder(const Vector3& start, const Vector3& end, const float radius) {
	EmitGizmo(Tarvo::Core::CylinderSegments(start, end, radius));
}

void DebugExtensions::DrawCone(const Vector3& position, const Vector3& direction, const float angle) {
	EmitGizmo(Tarvo::Core::ConeSegments(position, direction, angle));
}

void DebugExtensions::DrawCone(const Vector3& position, const float angle) {
	DrawCone(position, Vector3::up, angle);
}

// direction runs from tail to tip and includes the length, so pass an offset, not the end point.
void DebugExtensions::DrawArrow(const Vector3& position, const Vector3& direction) {
	EmitGizmo(Tarvo::Core::ArrowSegments(position, direction));
}

// start and end are the outer tips, whereas DrawCylinder takes the rim centres; the same points
// and radius therefore give shapes of equal length as long as the tips are at least 2 * radius
// apart.
void DebugExtensions::DrawCapsule(const Vector3& start, const Vector3& end, const float radius) {
	EmitGizmo(Tarvo::Core::CapsuleSegments(start, end, radius));
}
