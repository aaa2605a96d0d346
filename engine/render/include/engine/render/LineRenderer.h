#pragma once

#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Engine {
/// A polyline drawn as a strip facing the camera, its width and colour blended from start to end. Without a material
/// of its own it draws with a shared "Sprites/Default" one, so the colours show as set.
class LineRenderer : public Renderer {
public:
	[[nodiscard]] int positionCount() const { return static_cast<int>(m_Positions.size()); }
	/// Grows with points at the origin or drops the last ones; negative counts read as 0.
	void SetPositionCount(int count);
	/// The point at index; the origin, with a warning, outside the points.
	[[nodiscard]] Vector3 GetPosition(int index) const;
	/// Ignored, with a warning, outside the points.
	void SetPosition(int index, const Vector3& position);
	/// Replaces every point (and the count).
	void SetPositions(std::vector<Vector3> positions);
	[[nodiscard]] const std::vector<Vector3>& positions() const { return m_Positions; }

	/// World units at the first and last point, each times the width multiplier.
	[[nodiscard]] float startWidth() const { return m_StartWidth; }
	void SetStartWidth(const float width) { m_StartWidth = width; }
	[[nodiscard]] float endWidth() const { return m_EndWidth; }
	void SetEndWidth(const float width) { m_EndWidth = width; }
	[[nodiscard]] float widthMultiplier() const { return m_WidthMultiplier; }
	void SetWidthMultiplier(const float multiplier) { m_WidthMultiplier = multiplier; }
	/// The colour along the line, from 0 at the first point to 1 at the last (the closing point of a loop).
	[[nodiscard]] const Gradient& colorGradient() const { return m_Gradient; }
	void SetColorGradient(const Gradient& gradient) { m_Gradient = gradient; }
	/// The gradient's first and last colour; setting one keeps the other and makes a two-key gradient.
	[[nodiscard]] Color startColor() const { return m_Gradient.Evaluate(0.0f); }
	void SetStartColor(const Color& color);
	[[nodiscard]] Color endColor() const { return m_Gradient.Evaluate(1.0f); }
	void SetEndColor(const Color& color);
	/// True: points are world positions; false: they are in the object's space and move with it.
	[[nodiscard]] bool useWorldSpace() const { return m_UseWorldSpace; }
	void SetUseWorldSpace(const bool worldSpace) { m_UseWorldSpace = worldSpace; }
	/// Joins the last point back to the first.
	[[nodiscard]] bool loop() const { return m_Loop; }
	void SetLoop(const bool loop) { m_Loop = loop; }

	[[nodiscard]] Bounds bounds() const override;
	void CollectDraws(const Camera& camera, std::vector<DrawRecord>& draws) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override;

private:
	[[nodiscard]] std::vector<Vector3> WorldPoints() const;
	void SetEndColors(const Color& start, const Color& end);

	std::vector<Vector3> m_Positions;
	float m_StartWidth = 1.0f;
	float m_EndWidth = 1.0f;
	float m_WidthMultiplier = 1.0f;
	Gradient m_Gradient;
	bool m_UseWorldSpace = true;
	bool m_Loop = false;
	// Rebuilt each time the line is drawn; a copy of the renderer gets its own.
	std::shared_ptr<Mesh> m_Mesh = std::make_shared<Mesh>();
};
} // namespace Engine
