#pragma once

#include "engine/render/Renderer.h"

namespace Engine {
/// Draws the MeshFilter's mesh of its object, sub-mesh i with material i.
class MeshRenderer : public Renderer {
public:
	[[nodiscard]] Bounds bounds() const override;
	void CollectDraws(const Camera& camera, std::vector<DrawRecord>& draws) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Engine
