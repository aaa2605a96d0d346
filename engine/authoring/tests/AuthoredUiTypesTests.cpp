/*
 * Builds object trees from JSON text and reads the components back through their getters, so a key
 * that is dropped or misread fails an expectation. The fixture sets the screen size and registers
 * the UI types before each test body calls Build. The first test then updates the canvases
 * directly, while the second runs a step of the loop and checks that the authored values survive
 * it.
 */
#include "engine/authoring/AuthoredUiTypes.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/resources/AuthoredObjects.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGroup.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {
class AuthoredUiTypesTest : public ::testing::Test {
protected:
	// Runs anew for each test, after m_Loop is constructed, so the screen size is set on top of
	// whatever the loop sets up.
	AuthoredUiTypesTest() {
		Screen::Device().SetSize(400, 800);
		AuthoredUiTypes::Register();
	}
	TestLoop m_Loop;
};

TEST_F(AuthoredUiTypesTest, AnAuthoredPanelIsPlacedAgainstItsCanvasAndDrawsAsAuthored) {
	SceneObject* const built = AuthoredObjects::Build(*Json::Parse(R"({"name": "Panel", "components": [
		{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
		{"type": "Canvas", "sortingOrder": 5}, {"type": "UIGroup", "alpha": 0.5, "interactable": false}],
		"children": [{"name": "Ok", "components": [
			{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [120, 40],
			 "anchoredPosition": [-10, 20]},
			{"type": "Image", "sprite": "Button", "color": [1, 0, 0, 1], "imageType": 3, "fillAmount": 0.25},
			{"type": "Button", "interactable": false}],
			"children": [{"name": "Label", "components": [{"type": "Text", "text": "OK", "fontSize": 20,
			              "alignment": 4, "raycastTarget": false}]}]}]})"));
	// ASSERT leaves the test on null, which protects the dereferences below.
	ASSERT_NE(built, nullptr);
	Canvas::ForceUpdateCanvases();
	EXPECT_EQ(built->GetComponent<Canvas>()->sortingOrder(), 5);
	EXPECT_FLOAT_EQ(built->GetComponent<UIGroup>()->alpha(), 0.5f);
	EXPECT_FALSE(built->GetComponent<UIGroup>()->interactable());
	SceneObject& ok = built->transform().Find("Ok")->sceneObject();
	// transform() gives the base type; the cast yields null unless the JSON entry made the
	// object's transform a RectTransform.
	const auto* const rect = dynamic_cast<const RectTransform*>(&ok.transform());
	ASSERT_NE(rect, nullptr);
	const std::array<Vector3, 4> corners = rect->GetWorldCorners();
	// Both anchors are the same point (1, 0), so nothing stretches and sizeDelta alone gives the
	// size: 120 wide, 40 high. The tolerance absorbs float rounding in the corner subtraction.
	EXPECT_NEAR(corners[3].x - corners[0].x, 120.0f, 1e-3f);
	EXPECT_NEAR(corners[1].y - corners[0].y, 40.0f, 1e-3f);
	const Image* const image = ok.GetComponent<Image>();
	EXPECT_EQ(image->sprite(), "Button");
	EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
	// The JSON gives enums as integers: imageType 3 must arrive as Filled, and alignment 4 below
	// as MiddleCenter.
	EXPECT_EQ(image->type(), Image::Type::Filled);
	EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
	EXPECT_FALSE(ok.GetComponent<Button>()->interactable());
	const Text* const label = built->transform().Find("Ok/Label")->GetComponent<Text>();
	EXPECT_EQ(label->text(), "OK");
	EXPECT_FLOAT_EQ(label->fontSize(), 20.0f);
	EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
	EXPECT_FALSE(label->raycastTarget());
}

TEST_F(AuthoredUiTypesTest, AWorldSpaceCanvasKeepsItsAuthoredPlaceAndSize) {
	SceneObject* const built = AuthoredObjects::Build(*Json::Parse(R"({"name": "Sign", "position": [3, 2, 1],
		"scale": [0.01, 0.01, 0.01], "components": [{"type": "RectTransform", "sizeDelta": [200, 50]},
		{"type": "Canvas", "scaleFactor": 2, "renderMode": 2}]})"));
	ASSERT_NE(built, nullptr);
	m_Loop.Step();
	const Canvas* const canvas = built->GetComponent<Canvas>();
	EXPECT_EQ(canvas->renderMode(), RenderMode::WorldSpace);
	EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
	EXPECT_EQ(built->transform().position(), Vector3(3, 2, 1));
	// The scaleFactor of 2 must not leak into the transform, which would give 0.02 here.
	EXPECT_EQ(built->transform().localScale(), Vector3(0.01f, 0.01f, 0.01f));
	EXPECT_EQ(RectTransform::Of(built->transform()).sizeDelta(), Vector2(200, 50));
}
} // namespace
} // namespace Engine::Testing
