/*
 * Captures the part of the screen covered by a UI rectangle into a texture. The first
 * TakeScreenshot works out the pixel rectangle and creates a texture of that size; later calls
 * reuse both. TakeScreenshotWithCallback does the same once the frame has ended and hands over the
 * result, which is null when the region has no visible area.
 */
#include "toolkit/widgets/ScreenshotRegion.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundations/core/Debug.h"

#include <algorithm>

namespace Tarvo::Widgets {
std::shared_ptr<Engine::Texture2D> ScreenshotRegion::TakeScreenshot() {
	if (!m_ScreenshotRect) {
		m_ScreenshotRect = PixelRectOnScreen();
		// An empty region leaves the texture null, so this and later calls return null, with a
		// single warning.
		if (m_ScreenshotRect->width > 0.0f && m_ScreenshotRect->height > 0.0f) {
			m_Texture = std::make_shared<Engine::Texture2D>(static_cast<int>(m_ScreenshotRect->width),
			                                                static_cast<int>(m_ScreenshotRect->height),
			                                                Engine::TextureFormat::RGBA32, false);
		}
	}
	if (m_Texture == nullptr) {
		if (!m_WarnedOffScreen) {
			m_WarnedOffScreen = true;
			Debug::LogWarning("[ScreenshotRegion] The region lies outside the screen; nothing to capture");
		}
		return nullptr;
	}
	m_Texture->ReadPixels(*m_ScreenshotRect, 0, 0);
	m_Texture->Apply();
	// The same texture is returned each time, so a later capture overwrites the pixels a caller
	// still holds.
	return m_Texture;
}

Engine::Routine
ScreenshotRegion::TakeScreenshotWithCallback(const std::function<void(std::shared_ptr<Engine::Texture2D>)> callback) {
	// The frame has to be fully drawn before its pixels are read.
	co_await Engine::Wait::EndOfFrame();
	std::shared_ptr<Engine::Texture2D> texture = TakeScreenshot();
	if (callback) {
		callback(std::move(texture));
	}
}

Engine::Rect ScreenshotRegion::PixelRectOnScreen() const {
	std::array<Engine::Vector3, 4> corners = Engine::RectTransform::Of(*this).GetWorldCorners();
	const float screenWidth = static_cast<float>(Engine::Screen::width());
	const float screenHeight = static_cast<float>(Engine::Screen::height());
	const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>(true);
	if (canvas != nullptr && canvas->renderMode() == Engine::RenderMode::ScreenSpaceCamera) {
		if (const auto* camera = dynamic_cast<const Engine::Camera*>(canvas->worldCamera())) {
			const float s = camera->orthographicSize();
			const float a = camera->aspect();
			for (Engine::Vector3& corner : corners) {
				// Maps the range -s * a to s * a onto 0 to the screen width. With s 5, a 2 and a
				// width of 1000, an x of -5 becomes (10 - 5) / 20 * 1000 = 250.
				corner.x = (s * a + corner.x) / (2.0f * s * a) * screenWidth;
				corner.y = (s + corner.y) / (2.0f * s) * screenHeight;
			}
		}
	}
	// Corners 0 and 2 are diagonal opposites, so they are enough to describe the rectangle. The
	// casts drop fractions to give whole pixels.
	const float x0 = static_cast<float>(static_cast<int>(corners[0].x));
	const float y0 = static_cast<float>(static_cast<int>(corners[0].y));
	const float x2 = static_cast<float>(static_cast<int>(corners[2].x));
	const float y2 = static_cast<float>(static_cast<int>(corners[2].y));
	// Only what lies on the screen can be read.
	const float left = std::clamp(x0, 0.0f, screenWidth);
	const float bottom = std::clamp(y0, 0.0f, screenHeight);
	const float right = std::clamp(x2, 0.0f, screenWidth);
	const float top = std::clamp(y2, 0.0f, screenHeight);
	// A region from x -50 to 200 is cut to 0 to 200 and is 200 wide; one wholly to the left has
	// both edges at 0 and no width.
	return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}
} // namespace Tarvo::Widgets
