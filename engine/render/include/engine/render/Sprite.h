#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderAsset.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string_view>

namespace Engine {
/// A rectangle of a texture (a loaded image, or a render texture a camera draws into) with a pivot and a scale from
/// pixels to world units, drawn by sprite renderers and UI images.
class Sprite final : public RenderAsset {
public:
	/// The PNG <name>.png of the Resources folder as one sprite: the whole image, pivot in the centre, 100 pixels a
	/// unit; the same object on every load. Null, with one warning, when it is missing or not an image. A sprite
	/// registered under the name is found first.
	[[nodiscard]] static std::shared_ptr<Sprite> Load(std::string_view name);
	/// Makes sprite the one Load finds by name from now on (null forgets it): a run-time image, such as a preview
	/// camera's render texture, shown by UI images naming it.
	static void Register(std::string_view name, std::shared_ptr<Sprite> sprite);
	/// rect in pixels of the texture (clamped into it), pivot as fractions of rect ((0.5, 0.5) is the centre);
	/// null, with a warning, without a texture or with pixelsPerUnit not above 0.
	[[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
	                                                    const Vector2& pivot, float pixelsPerUnit = 100.0f);

	[[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_Texture; }
	/// In pixels of the texture.
	[[nodiscard]] const Rect& rect() const { return m_Rect; }
	/// In pixels from the rect's bottom-left corner.
	[[nodiscard]] Vector2 pivot() const { return {m_Pivot.x * m_Rect.width, m_Pivot.y * m_Rect.height}; }
	[[nodiscard]] float pixelsPerUnit() const { return m_PixelsPerUnit; }
	/// The rect in texture coordinates (0..1).
	[[nodiscard]] Rect uvRect() const;
	/// The local box a sprite renderer draws, in world units around the pivot.
	[[nodiscard]] Rect localRect() const;

	Sprite(std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit);

private:
	std::shared_ptr<Texture> m_Texture;
	Rect m_Rect;
	Vector2 m_Pivot;
	float m_PixelsPerUnit;
};
} // namespace Engine
