#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "procedural/marching_squares/MarchingSquaresDepth.h"
#include "procedural/marching_squares/MarchingSquaresGrid.h"

namespace Tarvo::MarchingSquares::Demo {
enum class DigMethod { Circle = 0, Rectangle = 1 };

/// Sample controller: while the left button is held, digs the plate where the mouse points with a disk or a
/// turned rectangle.
class MarchingSquaresDebugControls : public Engine::Behaviour {
public:
	void SetGrid(MarchingSquaresGrid* grid) { m_Grid = grid; }
	void SetDigMethod(const DigMethod method) { m_DigMethod = method; }
	void SetCircleRadius(const float radius) { m_CircleRadius = radius; }
	void SetRectangle(const Engine::Vector2& size, const float rotation) {
		m_RectangleSize = size;
		m_RectangleRotation = rotation;
	}

	void Awake() override;
	void Update() override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	Engine::Handle<MarchingSquaresGrid> m_Grid;
	DigMethod m_DigMethod = DigMethod::Circle;
	float m_CircleRadius = 0.05f;
	Engine::Vector2 m_RectangleSize{0.05f, 0.05f};
	/// Degrees, within [−180, 180].
	float m_RectangleRotation = 0.0f;
	Engine::Handle<MarchingSquaresDepth> m_DepthComponent;
};
} // namespace Tarvo::MarchingSquares::Demo
