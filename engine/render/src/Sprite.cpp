/*
 * Makes sprites, which are pixel rectangles of a texture with a pivot and a scale, and keeps a
 * table of them by name. Load answers from that table first and reads a PNG resource only for a
 * new name, while Register puts sprites into the same table and so overrides what Load would find.
 */
#include "engine/render/Sprite.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <string>

namespace Engine {
namespace {
// Loaded sprites by name; failures are kept too, so a missing sprite drawn every frame warns once.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Named() {
	static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> s_Named;
	return s_Named;
}
} // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot,
                                       const float pixelsPerUnit) {
	// The negated comparison also turns away NaN, which a plain <= 0 test would let through.
	if (texture == nullptr || !(pixelsPerUnit > 0.0f)) {
		Log::Write(LogType::Warning, "[Sprite] A sprite needs a texture and pixels per unit above 0");
		return nullptr;
	}
	const float width = static_cast<float>(texture->width());
	const float height = static_cast<float>(texture->height());
	const float xMin = std::clamp(rect.xMin(), 0.0f, width);
	const float yMin = std::clamp(rect.yMin(), 0.0f, height);
	// Using xMin and yMin as lower limits keeps the size from going negative. On a texture 32
	// wide, a span of -10 to 40 becomes 0 to 32, and 40 to 50 becomes an empty span at 32.
	const Rect inside =
	    Rect::MinMaxRect(xMin, yMin, std::clamp(rect.xMax(), xMin, width), std::clamp(rect.yMax(), yMin, height));
	return std::make_shared<Sprite>(std::move(texture), inside, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string_view name) {
	std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& s_Loaded = Named();
	if (const auto found = s_Loaded.find(name); found != s_Loaded.end()) {
		return found->second;
	}
	std::shared_ptr<Sprite> sprite;
	if (const std::optional<std::vector<std::uint8_t>> bytes = Resources::LoadBytes(name, ".png")) {
		// The 1x1 size is only a start; LoadImage resizes the texture to the picture.
		auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
		texture->SetWrapMode(TextureWrapMode::Clamp);
		if (texture->LoadImage(*bytes)) {
			texture->SetName(std::string(name));
			const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
			sprite = Create(std::move(texture), whole, {0.5f, 0.5f});
			sprite->SetName(std::string(name));
		}
	}
	s_Loaded.emplace(std::string(name), sprite);
	return sprite;
}

void Sprite::Register(const std::string_view name, std::shared_ptr<Sprite> sprite) {
	if (sprite == nullptr) {
		// Registering null forgets the name, a remembered failure included, so the next Load tries
		// the resource again.
		Named().erase(std::string(name));
		return;
	}
	Named()[std::string(name)] = std::move(sprite);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot, const float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit) {}

Rect Sprite::uvRect() const {
	const float width = static_cast<float>(m_Texture->width());
	const float height = static_cast<float>(m_Texture->height());
	// On a 64x32 texture, the rectangle (16, 0, 16, 32) gives (0.25, 0, 0.25, 1).
	return {m_Rect.x / width, m_Rect.y / height, m_Rect.width / width, m_Rect.height / height};
}

Rect Sprite::localRect() const {
	const Vector2 fromPivot = pivot();
	// A 100x100 pixel sprite with pivot() at (50, 50) and 100 pixels per unit spans -0.5 to 0.5 on
	// both axes.
	return {-fromPivot.x / m_PixelsPerUnit, -fromPivot.y / m_PixelsPerUnit, m_Rect.width / m_PixelsPerUnit,
	        m_Rect.height / m_PixelsPerUnit};
}
} // namespace Engine
