/*
 * Draws a sprite as a quad of two triangles in the object's local xy plane. The flipped rectangle
 * feeds both the bounds used for culling and the mesh, so the two agree. The mesh is kept between
 * frames and refilled by CollectDraws only when something it was built from has changed.
 */
#include "engine/render/SpriteRenderer.h"

#include "DefaultMaterials.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace Engine {
Rect SpriteRenderer::FlippedRect() const {
	const Rect local = m_Sprite->localRect();
	// A negative width or height mirrors the quad about the pivot, which sits at the local origin.
	return Rect::MinMaxRect(m_FlipX ? -local.xMin() : local.xMin(), m_FlipY ? -local.yMin() : local.yMin(),
	                        m_FlipX ? -local.xMax() : local.xMax(), m_FlipY ? -local.yMax() : local.yMax());
}

Bounds SpriteRenderer::bounds() const {
	if (m_Sprite == nullptr) {
		return Renderer::bounds();
	}
	const Rect local = FlippedRect();
	const Vector2 centre = local.center();
	// Flipping makes the width or height negative, and the box needs them positive.
	return WorldBounds({{centre.x, centre.y, 0.0f}, {std::abs(local.width), std::abs(local.height), 0.0f}},
	                   transform().localToWorldMatrix());
}

void SpriteRenderer::CollectDraws(const Camera& /*camera*/, std::vector<DrawRecord>& draws) {
	if (m_Sprite == nullptr) {
		return;
	}
	const Rect local = FlippedRect();
	// A flip needs no check of its own, because it shows up as a changed rectangle.
	if (m_BuiltSprite != m_Sprite->AssetId() || m_BuiltColor != m_Color || m_BuiltRect != local) {
		const Rect uv = m_Sprite->uvRect();
		m_Mesh->Clear();
		m_Mesh->SetVertices({{local.x, local.y, 0.0f},
		                     {local.x, local.y + local.height, 0.0f},
		                     {local.x + local.width, local.y + local.height, 0.0f},
		                     {local.x + local.width, local.y, 0.0f}});
		m_Mesh->SetUVs(
		    {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}});
		m_Mesh->SetColors({m_Color, m_Color, m_Color, m_Color});
		m_Mesh->SetTriangles({0, 1, 2, 0, 2, 3});
		m_BuiltSprite = m_Sprite->AssetId();
		m_BuiltColor = m_Color;
		m_BuiltRect = local;
	}
	AddDraw(m_Mesh, 0, Detail::WithMainTexture(MaterialOrDefault("Sprites/Default"), m_Sprite->texture()),
	        transform().localToWorldMatrix(), draws);
}

std::unique_ptr<Component> SpriteRenderer::Clone() const {
	std::unique_ptr<Component> copy = CloneAs(*this);
	auto& renderer = static_cast<SpriteRenderer&>(*copy);
	// A clone needs its own mesh, or both renderers would overwrite one quad. Resetting the built
	// id makes the next CollectDraws fill the new, empty mesh.
	renderer.m_Mesh = std::make_shared<Mesh>();
	renderer.m_BuiltSprite = 0;
	return copy;
}
} // namespace Engine
