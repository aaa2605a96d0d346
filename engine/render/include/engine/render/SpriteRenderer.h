#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {
/// Draws a sprite in its object's XY plane, tinted by a colour, mirrored on request, ordered among transparent
/// draws by sortingOrder. Without a material of its own it draws with a shared "Sprites/Default" one.
class SpriteRenderer : public Renderer {
public:
	/// Null draws nothing.
	[[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
	void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
	[[nodiscard]] const Color& color() const { return m_Color; }
	void SetColor(const Color& color) { m_Color = color; }
	/// Mirrors the sprite about its pivot.
	[[nodiscard]] bool flipX() const { return m_FlipX; }
	void SetFlipX(const bool flip) { m_FlipX = flip; }
	[[nodiscard]] bool flipY() const { return m_FlipY; }
	void SetFlipY(const bool flip) { m_FlipY = flip; }

	[[nodiscard]] Bounds bounds() const override;
	void CollectDraws(const Camera& camera, std::vector<DrawRecord>& draws) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override;

private:
	[[nodiscard]] Rect FlippedRect() const;

	std::shared_ptr<Sprite> m_Sprite;
	Color m_Color = Color::white;
	bool m_FlipX = false;
	bool m_FlipY = false;
	// The quad as last built, remade when sprite, colour or flips change.
	std::shared_ptr<Mesh> m_Mesh = std::make_shared<Mesh>();
	std::uint64_t m_BuiltSprite = 0;
	Color m_BuiltColor;
	Rect m_BuiltRect;
};
} // namespace Engine
