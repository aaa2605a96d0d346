#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "procedural/marching_squares/MarchingSquaresComponent.h"

#include <memory>

namespace Tarvo::MarchingSquares {
/// Gives the plate thickness: walls along every outline and square edge, and optional back faces. The chunks read
/// it; it does nothing on its own.
class MarchingSquaresDepth : public MarchingSquaresComponent {
public:
	/// From a face vertex to its wall's far vertex, in the chunk's frame.
	[[nodiscard]] const Engine::Vector3& DepthVector() const { return m_DepthVector; }
	void SetDepthVector(const Engine::Vector3& depth) { m_DepthVector = depth; }
	[[nodiscard]] bool BackFaces() const { return m_BackFaces; }
	void SetBackFaces(const bool backFaces) { m_BackFaces = backFaces; }
	[[nodiscard]] const std::shared_ptr<Engine::Material>& DepthMaterial() const { return m_DepthMaterial; }
	void SetDepthMaterial(std::shared_ptr<Engine::Material> material) { m_DepthMaterial = std::move(material); }

	void Initialize() override {}
	void UpdateGrid() override {}
	[[nodiscard]] std::string GetDebugString(int /*x*/, int /*y*/) const override { return {}; }
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	Engine::Vector3 m_DepthVector{0.0f, 0.0f, 1.0f};
	bool m_BackFaces = false;
	std::shared_ptr<Engine::Material> m_DepthMaterial;
};
} // namespace Tarvo::MarchingSquares
