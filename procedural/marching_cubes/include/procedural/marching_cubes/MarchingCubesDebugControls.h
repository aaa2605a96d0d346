#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "procedural/marching_cubes/MarchingCubesGrid.h"

namespace Tarvo::MarchingCubes::Demo {
/// Sample controller: digs (left button) and fills (right button) the grid where the mouse points, fills a sphere
/// at the origin with the middle button, and orbits the main camera around the grid (left Alt + drag, wheel).
class MarchingCubesDebugControls : public Engine::Behaviour {
public:
	/// The grid to drive; set before the object wakes (it is read then).
	void SetGrid(MarchingCubesGrid* grid) { m_Grid = grid; }
	void SetRadius(const float radius) { m_Radius = radius; }
	/// Azimuth and elevation in degrees, distance in world units.
	[[nodiscard]] const Engine::Vector3& SphericalCoordinates() const { return m_SphericalCoordinates; }

	void Awake() override;
	void Update() override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	void PlaceCamera();
	void EditAtMouse(bool dig);
	[[nodiscard]] float LargestWorldSize() const;

	Engine::Handle<MarchingCubesGrid> m_Grid;
	float m_Radius = 0.05f;
	Engine::Handle<Engine::Transform> m_CameraTransform;
	Engine::Vector3 m_SphericalCoordinates{30.0f, 20.0f, 10.0f};
	Engine::Vector2 m_PreviousMousePosition;
};
} // namespace Tarvo::MarchingCubes::Demo
