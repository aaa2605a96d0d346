#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <memory>
#include <optional>

namespace Tarvo::Widgets {
/// Captures the screen pixels under its rectangle into one texture. The pixel rectangle is fixed at the first
/// capture; only its part inside the screen is read. Needs a RectTransform on its object.
class ScreenshotRegion : public Engine::Behaviour {
public:
	/// Reads the current frame into the texture and returns it (the same one every time); null, with one warning,
	/// when the rectangle lies wholly off the screen.
	std::shared_ptr<Engine::Texture2D> TakeScreenshot();
	/// At the end of this frame, captures and hands the texture over; the caller starts the routine.
	Engine::Routine TakeScreenshotWithCallback(std::function<void(std::shared_ptr<Engine::Texture2D>)> callback);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	[[nodiscard]] Engine::Rect PixelRectOnScreen() const;

	std::shared_ptr<Engine::Texture2D> m_Texture;
	std::optional<Engine::Rect> m_ScreenshotRect;
	bool m_WarnedOffScreen = false;
};
} // namespace Tarvo::Widgets
