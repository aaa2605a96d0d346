#pragma once

#include "engine/render/Display.h"

namespace Engine {
/// A display without graphics for tests and headless runs: a frame is just its clear colour.
class NullDisplay final : public Display {
public:
	explicit NullDisplay(const DisplaySettings& settings);

	[[nodiscard]] DisplayBackend Backend() const override { return DisplayBackend::Null; }
	[[nodiscard]] int Width() const override { return m_Width; }
	[[nodiscard]] int Height() const override { return m_Height; }
	[[nodiscard]] float Dpi() const override { return m_Dpi; }
	[[nodiscard]] GraphicsVersion Graphics() const override { return {}; }
	void BeginFrame(const ClearColour& colour) override;
	void Present() override {}
	[[nodiscard]] RgbaImage ReadPixels() const override;
	[[nodiscard]] DisplayEvents PumpEvents() override { return {}; }

private:
	int m_Width;
	int m_Height;
	float m_Dpi;
	ClearColour m_Colour;
};
} // namespace Engine
