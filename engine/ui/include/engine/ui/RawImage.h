#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {
class Texture;

/// A texture drawn in the element's rectangle, tinted by the colour: a render texture a camera draws into shows
/// there as it is drawn each frame. Without a texture it draws a plain rectangle of the colour.
class RawImage : public Graphic {
public:
	[[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_Texture; }
	void SetTexture(std::shared_ptr<Texture> texture) {
		m_Texture = std::move(texture);
		SetVerticesDirty();
	}
	/// The part of the texture shown, in texture fractions (0 to 1 covers it once).
	[[nodiscard]] const Rect& uvRect() const { return m_UvRect; }
	void SetUvRect(const Rect& uvRect) {
		m_UvRect = uvRect;
		SetVerticesDirty();
	}

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	std::shared_ptr<Texture> m_Texture;
	Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};
} // namespace Engine
