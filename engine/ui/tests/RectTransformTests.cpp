/*
 * Checks where rectangles land on the screen and which of their values survive when something
 * around them changes. Each test builds elements, alters the screen size, canvas scale, pivot,
 * anchors, position or parent size, and compares world corners in pixels with worked-out numbers.
 * Corner 0 is the lower-left, 2 the upper-right and 3 the lower-right.
 */
#include "UiFixture.h"

namespace Engine::Testing {
namespace {
using RectTransformPlacement = UiFixture;

TEST_F(RectTransformPlacement, AnchorsAndPivotsFollowTheScreenSize) {
	const struct Case {
		int Width;
		int Height;
		float Scale;
	} cases[] = {{1080, 1920, 1.0f}, {720, 1280, 1.0f}, {1080, 1920, 2.0f}, {1170, 2532, 3.0f}};
	RectTransform& corner = Element("Corner", {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -30}});
	RectTransform& stretched = Element("Stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
	stretched.SetOffsetMin({10, 20});
	stretched.SetOffsetMax({-30, -40});
	RectTransform& centred = Element("Centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}, {5, 5}});
	// The elements are made once and live through all the cases, so each new size and scale must
	// reach rectangles that already exist. At 1170 x 2532 and scale 3 the canvas is 390 units
	// wide: Corner's left edge is at 1170 - 660 = 510 pixels and Stretched is 390 - 40 = 350 units
	// wide.
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) + " at " + std::to_string(c.Scale));
		Screen::Device().SetSize(c.Width, c.Height);
		m_Canvas->SetScaleFactor(c.Scale);
		const float w = static_cast<float>(c.Width);
		const float h = static_cast<float>(c.Height);
		const float s = c.Scale;
		// Canvas units are s pixels each; the corner element hangs 20 x 30 units in from the top-right.
		const std::array<Vector3, 4> cornerPoints = corner.GetWorldCorners();
		ExpectPoint(cornerPoints[0], w - 220 * s, h - 130 * s);
		ExpectPoint(cornerPoints[2], w - 20 * s, h - 30 * s);
		const std::array<Vector3, 4> stretchedPoints = stretched.GetWorldCorners();
		ExpectPoint(stretchedPoints[0], 10 * s, 20 * s);
		ExpectPoint(stretchedPoints[2], w - 30 * s, h - 40 * s);
		ExpectPoint(centred.GetWorldCorners()[0], w / 2 + 5 * s, h / 2 + 5 * s);
		EXPECT_NEAR(stretched.rect().width, w / s - 40, 1e-3f);
		// Anchored positions are in canvas units, so neither the screen size nor the scale may
		// alter them.
		EXPECT_NEAR(corner.anchoredPosition().x, -20, 1e-4f);
		EXPECT_NEAR(corner.anchoredPosition().y, -30, 1e-4f);
		EXPECT_NEAR(corner.lossyScale().x, s, 1e-5f);
	}
}

TEST_F(RectTransformPlacement, PivotAnchorAndPositionChangesKeepWhatTheyPromise) {
	RectTransform& panel = Element("Panel", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 100}, {300, 400}});
	panel.SetPivot({0, 0});
	// The pivot's spot stays, so the rectangle now starts there.
	ExpectPoint(panel.GetWorldCorners()[0], 300, 400);
	// Moving the anchors keeps the anchored position, so the panel itself shifts by the full 1080
	// x 1920 from the old anchor to the new one.
	panel.SetAnchorMin({1, 1});
	panel.SetAnchorMax({1, 1});
	EXPECT_NEAR(panel.anchoredPosition().x, 300, 1e-4f);
	ExpectPoint(panel.GetWorldCorners()[0], 1080 + 300, 1920 + 400);
	// A world position works the other way round: the panel goes to (100, 50) and its anchored
	// position is derived from the top-right anchor, giving (-980, -1870).
	panel.SetPosition({100, 50, 0});
	EXPECT_NEAR(panel.anchoredPosition().x, 100 - 1080, 1e-3f);
	EXPECT_NEAR(panel.anchoredPosition().y, 50 - 1920, 1e-3f);
	// With the pivot at (0, 0) the minimum offset equals the anchored position, and the maximum
	// adds the size: -1870 + 100 = -1770.
	EXPECT_NEAR(panel.offsetMin().x, 100 - 1080, 1e-3f);
	EXPECT_NEAR(panel.offsetMax().y, 50 - 1920 + 100, 1e-3f);
}

TEST_F(RectTransformPlacement, AResizedParentKeepsItsChildrensAnchoredPositions) {
	RectTransform& parent = Element("Parent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}});
	RectTransform& child = Element("Child", {{1, 0}, {1, 0}, {1, 0}, {50, 50}, {-10, 10}}, &parent);
	parent.SetSizeDelta({600, 200});
	EXPECT_NEAR(child.anchoredPosition().x, -10, 1e-4f);
	// The parent spans 240..840 by 860..1060; the child sits 10 in from its lower-right corner.
	ExpectPoint(child.GetWorldCorners()[3], 830, 870);
	parent.SetPivot({0, 0});
	// The parent's pivot spot stays at (540, 960), so it now spans 540..1140 by 960..1160 and
	// takes the child with it.
	ExpectPoint(child.GetWorldCorners()[3], 540 + 600 - 10, 960 + 10);
}

TEST_F(RectTransformPlacement, AResizedParentKeepsTheAnchoredPositionsInsideAStretchedChild) {
	RectTransform& parent = Element("Parent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}});
	RectTransform& stretched = Element("Stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}}, &parent);
	RectTransform& corner = Element("Corner", {{1, 0}, {1, 0}, {1, 0}, {50, 50}, {-10, 10}}, &stretched);
	// The resize has to pass through two levels: Stretched changes size with its parent, and that
	// in turn moves the corner Corner is anchored to.
	parent.SetSizeDelta({600, 200});
	// The parent spans 240..840 by 860..1060, the stretched child 10 in from it, the corner 10 in from that.
	ExpectPoint(stretched.GetWorldCorners()[3], 830, 870);
	ExpectPoint(corner.GetWorldCorners()[3], 820, 880);
}
} // namespace
} // namespace Engine::Testing
