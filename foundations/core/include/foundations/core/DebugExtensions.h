#pragma once

#include "engine/core/Fwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

/// Wire shapes for the debug overlay. The Debug... family draws through Debug::DrawLine for duration scaled seconds
/// (0: this frame only), depth-tested unless told otherwise; the Draw... family draws the same shapes for this frame
/// in the current gizmo colour. Angles are in degrees; a form without colour draws white, one without an up or
/// direction vector uses world up, and a zero up or direction also stands for world up.
class DebugExtensions {
public:
	/// Three axis-aligned lines of length scale crossing at position; an all-zero colour draws white.
	static void DebugPoint(const Engine::Vector3& position, const Engine::Color& color, float scale = 1.0f,
	                       float duration = 0.0f, bool depthTest = true);
	static void DebugPoint(const Engine::Vector3& position, float scale = 1.0f, float duration = 0.0f,
	                       bool depthTest = true);
	/// The twelve edges of the box.
	static void DebugBounds(const Engine::Bounds& bounds, const Engine::Color& color, float duration = 0.0f,
	                        bool depthTest = true);
	static void DebugBounds(const Engine::Bounds& bounds, float duration = 0.0f, bool depthTest = true);
	/// The edges of a box of size around center in the transform's local space, its scale included.
	static void DebugLocalCube(const Engine::Transform& transform, const Engine::Vector3& size,
	                           const Engine::Color& color, const Engine::Vector3& center = Engine::Vector3::zero,
	                           float duration = 0.0f, bool depthTest = true);
	static void DebugLocalCube(const Engine::Transform& transform, const Engine::Vector3& size,
	                           const Engine::Vector3& center = Engine::Vector3::zero, float duration = 0.0f,
	                           bool depthTest = true);
	/// The same box in the space of an affine matrix.
	static void DebugLocalCube(const Engine::Matrix4x4& space, const Engine::Vector3& size, const Engine::Color& color,
	                           const Engine::Vector3& center = Engine::Vector3::zero, float duration = 0.0f,
	                           bool depthTest = true);
	static void DebugLocalCube(const Engine::Matrix4x4& space, const Engine::Vector3& size,
	                           const Engine::Vector3& center = Engine::Vector3::zero, float duration = 0.0f,
	                           bool depthTest = true);
	/// A circle of radius around position in the plane normal to up.
	static void DebugCircle(const Engine::Vector3& position, const Engine::Vector3& up, const Engine::Color& color,
	                        float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
	static void DebugCircle(const Engine::Vector3& position, const Engine::Color& color, float radius = 1.0f,
	                        float duration = 0.0f, bool depthTest = true);
	static void DebugCircle(const Engine::Vector3& position, const Engine::Vector3& up, float radius = 1.0f,
	                        float duration = 0.0f, bool depthTest = true);
	static void DebugCircle(const Engine::Vector3& position, float radius = 1.0f, float duration = 0.0f,
	                        bool depthTest = true);
	/// Three circles of radius around position, one in each axis plane.
	static void DebugWireSphere(const Engine::Vector3& position, const Engine::Color& color, float radius = 1.0f,
	                            float duration = 0.0f, bool depthTest = true);
	static void DebugWireSphere(const Engine::Vector3& position, float radius = 1.0f, float duration = 0.0f,
	                            bool depthTest = true);
	/// A rim of radius around start and around end, joined by four side lines.
	static void DebugCylinder(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Color& color,
	                          float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
	static void DebugCylinder(const Engine::Vector3& start, const Engine::Vector3& end, float radius = 1.0f,
	                          float duration = 0.0f, bool depthTest = true);
	/// A cone from its apex at position along direction: four slant lines as long as direction, angle away from it,
	/// and the base circle through their ends.
	static void DebugCone(const Engine::Vector3& position, const Engine::Vector3& direction, const Engine::Color& color,
	                      float angle = 45.0f, float duration = 0.0f, bool depthTest = true);
	static void DebugCone(const Engine::Vector3& position, const Engine::Color& color, float angle = 45.0f,
	                      float duration = 0.0f, bool depthTest = true);
	static void DebugCone(const Engine::Vector3& position, const Engine::Vector3& direction, float angle = 45.0f,
	                      float duration = 0.0f, bool depthTest = true);
	static void DebugCone(const Engine::Vector3& position, float angle = 45.0f, float duration = 0.0f,
	                      bool depthTest = true);
	/// The ray from position along direction with a small cone at its tip pointing back along it.
	static void DebugArrow(const Engine::Vector3& position, const Engine::Vector3& direction,
	                       const Engine::Color& color, float duration = 0.0f, bool depthTest = true);
	static void DebugArrow(const Engine::Vector3& position, const Engine::Vector3& direction, float duration = 0.0f,
	                       bool depthTest = true);
	/// A capsule of radius whose tips are start and end; shorter than 2 * radius it draws as a sphere.
	static void DebugCapsule(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Color& color,
	                         float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
	static void DebugCapsule(const Engine::Vector3& start, const Engine::Vector3& end, float radius = 1.0f,
	                         float duration = 0.0f, bool depthTest = true);

	/// The colour of the Draw... family: white until changed, and again after an engine reset.
	[[nodiscard]] static Engine::Color GizmoColor();
	static void SetGizmoColor(const Engine::Color& color);

	// There is no editor gizmo pass on this platform: the Draw... shapes are depth-tested overlay lines in the gizmo
	// colour that last the current frame only.
	static void DrawPoint(const Engine::Vector3& position, float scale = 1.0f);
	static void DrawBounds(const Engine::Bounds& bounds);
	static void DrawLocalCube(const Engine::Transform& transform, const Engine::Vector3& size,
	                          const Engine::Vector3& center = Engine::Vector3::zero);
	static void DrawLocalCube(const Engine::Matrix4x4& space, const Engine::Vector3& size,
	                          const Engine::Vector3& center = Engine::Vector3::zero);
	static void DrawCircle(const Engine::Vector3& position, const Engine::Vector3& up, float radius = 1.0f);
	static void DrawCircle(const Engine::Vector3& position, float radius = 1.0f);
	static void DrawCylinder(const Engine::Vector3& start, const Engine::Vector3& end, float radius = 1.0f);
	static void DrawCone(const Engine::Vector3& position, const Engine::Vector3& direction, float angle = 45.0f);
	static void DrawCone(const Engine::Vector3& position, float angle = 45.0f);
	static void DrawArrow(const Engine::Vector3& position, const Engine::Vector3& direction);
	static void DrawCapsule(const Engine::Vector3& start, const Engine::Vector3& end, float radius = 1.0f);
};
