#include "UiFixture.h"

#include "engine/ui/CanvasScaler.h"

namespace Engine::Testing {
namespace {
class UiCanvasScaler : public UiFixture {};

void ExpectScreenPoint(const Vector3& actual, const float x, const float y) {
	EXPECT_NEAR(actual.x, x, 0.01f);
	EXPECT_NEAR(actual.y, y, 0.01f);
}

TEST_F(UiCanvasScaler, AReferenceLayoutReadsBackTheSameAtEveryScreenSize) {
	CanvasScaler& scaler = m_Canvas->sceneObject().AddComponent<CanvasScaler>();
	scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
	scaler.SetReferenceResolution({1080.0f, 1920.0f});
	scaler.SetMatchWidthOrHeight(0.5f);
	// An 800x400 panel in the middle and a 200x100 button 40 in from the top-right corner, in reference units.
	RectTransform& panel = Element("Panel", {.Size = {800, 400}});
	RectTransform& button = Element("Button", {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-40, -40}});
	const struct Case {
		const char* Name;
		int Width, Height;
		// Screen pixels worked by hand: the factor is the geometric mean of width/1080 and height/1920.
		float Factor, PanelLeft, PanelBottom, PanelRight, PanelTop, ButtonRight, ButtonTop;
	} cases[] = {
	    {"the reference itself", 1080, 1920, 1.0f, 140, 760, 940, 1160, 1040, 1880},
	    {"the desktop window", 405, 720, 0.375f, 52.5f, 285, 352.5f, 435, 390, 705},
	    {"the offscreen frame", 360, 640, 1.0f / 3.0f, 46.667f, 253.333f, 313.333f, 386.667f, 346.667f, 626.667f},
	    // sqrt(1170/1080 * 2532/1920) = 1.195260: a taller phone keeps the layout's size and centre.
	    {"a tall phone", 1170, 2532, 1.195260f, 106.896f, 1026.948f, 1063.104f, 1505.052f, 1122.190f, 2484.190f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Screen::Device().SetSize(c.Width, c.Height);
		m_Loop.Step();
		EXPECT_NEAR(m_Canvas->scaleFactor(), c.Factor, 1e-5f);
		// In reference units the layout never changed.
		EXPECT_FLOAT_EQ(panel.rect().width, 800.0f);
		const std::array<Vector3, 4> panelCorners = panel.GetWorldCorners();
		ExpectScreenPoint(panelCorners[0], c.PanelLeft, c.PanelBottom);
		ExpectScreenPoint(panelCorners[2], c.PanelRight, c.PanelTop);
		ExpectScreenPoint(button.GetWorldCorners()[2], c.ButtonRight, c.ButtonTop);
	}
	scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
	scaler.SetScaleFactor(2.0f);
	EXPECT_FLOAT_EQ(m_Canvas->scaleFactor(), 2.0f);
	// Matching the width alone: a screen twice as wide doubles the factor whatever its height.
	scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
	scaler.SetMatchWidthOrHeight(0.0f);
	EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({2160.0f, 100.0f}), 2.0f);
}
} // namespace
} // namespace Engine::Testing
