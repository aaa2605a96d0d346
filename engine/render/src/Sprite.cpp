#include "engine/render/Sprite.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       const float pixelsPerUnit) {
	if (texture == nullptr || !(pixelsPerUnit > 0.0f)) {
		Log::Write(LogType::Warning, "[Sprite] A sprite needs a texture and pixels per unit above 0");
		return nullptr;
	}
	const float width = static_cast<float>(texture->width());
	const float height = static_cast<float>(texture->height());
	const float xMin = std::clamp(rect.xMin(), 0.0f, width);
	const float yMin = std::clamp(rect.yMin(), 0.0f, height);
	const Rect inside =
	    Rect::MinMaxRect(xMin, yMin, std::clamp(rect.xMax(), xMin, width), std::clamp(rect.yMax(), yMin, height));
	return std::make_shared<Sprite>(std::move(texture), inside, pivot, pixelsPerUnit);
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, const float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit) {}

Rect Sprite::uvRect() const {
	const float width = static_cast<float>(m_Texture->width());
	const float height = static_cast<float>(m_Texture->height());
	return {m_Rect.x / width, m_Rect.y / height, m_Rect.width / width, m_Rect.height / height};
}

Rect Sprite::localRect() const {
	const Vector2 fromPivot = pivot();
	return {-fromPivot.x / m_PixelsPerUnit, -fromPivot.y / m_PixelsPerUnit, m_Rect.width / m_PixelsPerUnit,
	        m_Rect.height / m_PixelsPerUnit};
}
} // namespace Engine
