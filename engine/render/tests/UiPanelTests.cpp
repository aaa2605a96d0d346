/*
 * Builds UI hierarchies in code, renders them to a 360 x 640 frame and compares chosen pixels,
 * rectangle corners and raycast hits with positions worked out from the layout. The fixture's
 * helpers create and anchor the elements; the tests then attach controls and canvases to them.
 * Corners are read only after a render, and scripted input is queued for frame numbers just ahead
 * of the loop's current one, so renders and reads must keep their order.
 */
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Font.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/RenderTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <cstdlib>
#include <string>

namespace Engine::Testing {
namespace {
constexpr int PANEL_WIDTH = 360;
constexpr int PANEL_HEIGHT = 640;

// The portrait offscreen frame the game is checked in, with the UI authored for 1080x1920 (a third of it here).
class UiPanel : public RenderTest {
protected:
	UiPanel() : RenderTest(DisplayBackend::Offscreen, PANEL_WIDTH, PANEL_HEIGHT) {}

	void SetUp() override {
		RenderTest::SetUp();
		// A skip inside the base SetUp only returns from that function, so it has to be asked
		// about here before going on.
		if (IsSkipped()) {
			return;
		}
		if (Font::Default() == nullptr) {
			GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
		}
		Screen::Device().SetSize(PANEL_WIDTH, PANEL_HEIGHT);
	}

	// Kept for a person to look at when BRENK_SCREENSHOT_DIR names a folder.
	static void Keep(const RgbaImage& frame, const std::string& name) {
		// An unset or empty variable writes nothing. A failed save marks the test as failed but
		// lets its remaining checks run.
		if (const char* folder = std::getenv("BRENK_SCREENSHOT_DIR"); folder != nullptr && *folder != '\0') {
			EXPECT_TRUE(frame.SavePng(std::string(folder) + "/" + name + ".png"));
		}
	}

	// Sizes and positions are in the parent canvas's units, not always pixels. Only members left
	// off the end take these defaults: an anchor written as {} is value-initialised and does not
	// become the top middle.
	struct Box {
		Vector2 Anchor{0.5f, 1.0f};
		Vector2 Size{100.0f, 100.0f};
		Vector2 Position;
		Color Colour = Color::white;
	};
	// Both anchors sit on one point, so the size delta is the element's whole size, whatever the
	// parent's size. The pivot is left as created; the tests' coordinates count on it being the
	// centre.
	static RectTransform& Place(const char* name, Transform& parent, const Box& box) {
		SceneObject& object = SceneObject::Create(name);
		RectTransform& rect = object.AddComponent<RectTransform>();
		rect.SetParent(&parent, false);
		rect.SetAnchorMin(box.Anchor);
		rect.SetAnchorMax(box.Anchor);
		rect.SetSizeDelta(box.Size);
		rect.SetAnchoredPosition(box.Position);
		return rect;
	}
	static Image& AddImage(const char* name, Transform& parent, const Box& box) {
		Image& image = Place(name, parent, box).sceneObject().AddComponent<Image>();
		image.SetColor(box.Colour);
		return image;
	}
	// The text also names the scene object. Raycasts are switched off so that a label lying over a
	// control, such as the dropdown's caption, does not take the tap meant for the control.
	static Text& AddLabel(const char* text, Transform& parent, const Box& box, const float size) {
		Text& label = Place(text, parent, box).sceneObject().AddComponent<Text>();
		label.SetText(text);
		label.SetFontSize(size);
		label.SetColor(box.Colour);
		label.SetAlignment(TextAnchor::MiddleLeft);
		label.SetRaycastTarget(false);
		return label;
	}
	// Anchors on opposite corners with a zero size delta make the rectangle follow its parent's
	// exactly, which gives the slider's fill and handle the full track to move in.
	static Transform& Stretched(const char* name, Transform& parent) {
		SceneObject& object = SceneObject::Create(name);
		RectTransform& rect = object.AddComponent<RectTransform>();
		rect.SetParent(&parent, false);
		rect.SetAnchorMin({0.0f, 0.0f});
		rect.SetAnchorMax({1.0f, 1.0f});
		rect.SetSizeDelta({0.0f, 0.0f});
		return rect;
	}
};

TEST_F(UiPanel, ASettingsPanelDrawsEveryControlWithTheOpenListOnTop) {
	ScriptedInput& script = Input::Device().AddSource(std::make_unique<ScriptedInput>());
	SceneObject::Create("EventSystem").AddComponent<EventSystem>();
	Canvas& canvas = SceneObject::Create("Settings").AddComponent<Canvas>();
	CanvasScaler& scaler = canvas.sceneObject().AddComponent<CanvasScaler>();
	scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
	scaler.SetReferenceResolution({1080.0f, 1920.0f});
	// Width gives 360 / 1080 and height 640 / 1920, both one third, so the match value does not
	// alter the result here. A length of 30 units is drawn 10 pixels long.
	scaler.SetMatchWidthOrHeight(0.5f);
	const Color panelColour{0.16f, 0.18f, 0.22f, 1.0f};
	Transform& panel = AddImage("Panel", canvas.transform(), {{0.5f, 0.5f}, {960, 1500}, {}, panelColour}).transform();
	AddLabel("Settings", panel, {{0.5f, 1.0f}, {800, 140}, {0, -110}, Color::white}, 84.0f);

	AddLabel("Volume", panel, {{0.5f, 1.0f}, {800, 80}, {0, -260}, Color::white}, 54.0f);
	Image& track = AddImage("Slider", panel, {{0.5f, 1.0f}, {800, 30}, {0, -350}, {0.35f, 0.37f, 0.42f, 1.0f}});
	Image& fill =
	    AddImage("Fill", Stretched("Fill Area", track.transform()), {{}, {0, 0}, {}, {0.3f, 0.8f, 0.4f, 1.0f}});
	Image& handle = AddImage("Handle", Stretched("Handle Area", track.transform()), {{}, {50, 80}, {}, Color::white});
	Slider& slider = track.sceneObject().AddComponent<Slider>();
	// The fill is created with no size of its own, so any green seen on the track comes from the
	// slider stretching it to its value.
	slider.SetFillRect(&fill.rectTransform());
	slider.SetHandleRect(&handle.rectTransform());
	slider.SetValue(0.65f);

	AddLabel("Difficulty", panel, {{0.5f, 1.0f}, {800, 80}, {0, -460}, Color::white}, 54.0f);
	ToggleGroup& group = panel.sceneObject().AddComponent<ToggleGroup>();
	const char* levels[] = {"Easy", "Normal", "Hard"};
	for (int i = 0; i < 3; ++i) {
		// The boxes are centred at x = -330, -60 and 210, which leaves room for the 180-wide label
		// to the right of each.
		Image& box = AddImage(levels[i], panel, {{0.5f, 1.0f}, {70, 70}, {-330.0f + 270.0f * i, -560}, Color::white});
		Image& check = AddImage("Checkmark", box.transform(), {{0.5f, 0.5f}, {44, 44}, {}, {0.3f, 0.8f, 0.4f, 1.0f}});
		AddLabel(levels[i], box.transform(), {{1.0f, 0.5f}, {180, 70}, {110, 0}, Color::white}, 44.0f);
		Toggle& toggle = box.sceneObject().AddComponent<Toggle>();
		toggle.SetGraphic(&check);
		toggle.SetGroup(&group);
	}

	AddLabel("Name", panel, {{0.5f, 1.0f}, {800, 80}, {0, -660}, Color::white}, 54.0f);
	Image& fieldBox = AddImage("Name Field", panel, {{0.5f, 1.0f}, {800, 100}, {0, -760}, Color::white});
	InputField& field = fieldBox.sceneObject().AddComponent<InputField>();
	// The label starts empty, so its text has to come through the field.
	field.SetTextComponent(
	    &AddLabel("", fieldBox.transform(), {{0.5f, 0.5f}, {760, 100}, {}, {0.1f, 0.1f, 0.1f, 1.0f}}, 50.0f));
	field.SetText("Player One");

	AddLabel("Quality", panel, {{0.5f, 1.0f}, {800, 80}, {0, -880}, Color::white}, 54.0f);
	Image& dropdownBox = AddImage("Quality", panel, {{0.5f, 1.0f}, {800, 100}, {0, -980}, {0.85f, 0.87f, 0.9f, 1.0f}});
	Dropdown& dropdown = dropdownBox.sceneObject().AddComponent<Dropdown>();
	dropdown.options = {{"Low"}, {"Medium"}, {"High"}};
	dropdown.SetCaptionText(
	    &AddLabel("", dropdownBox.transform(), {{0.5f, 0.5f}, {760, 100}, {}, {0.1f, 0.1f, 0.1f, 1.0f}}, 50.0f));
	dropdown.SetValue(1);

	// Opened by a tap on its centre, read back in screen pixels once the scaler has run.
	RenderFrame();
	// Corner 0 is the lower left and corner 2 the upper right, so their average is the centre and
	// corner 0 alone gives the left and bottom edges used further down.
	const std::array<Vector3, 4> corners = dropdownBox.rectTransform().GetWorldCorners();
	const Vector2 centre{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
	// Press and release fall on successive frames, and the two renders after them let both take
	// effect before the list is checked.
	script.Press(m_Loop->Frame() + 1, 0, centre);
	script.Release(m_Loop->Frame() + 2, 0, centre);
	RenderFrame();
	const RgbaImage frame = RenderFrame();
	Keep(frame, "settings_panel");
	ASSERT_TRUE(dropdown.IsExpanded());
	// The list's last item hangs below the dropdown, over the panel: its white, not the panel's grey.
	const Rgba item = PixelAt(frame, static_cast<int>(corners[0].x) + 4, static_cast<int>(corners[0].y) - 90);
	// The sampled point is 270 units below the dropdown's bottom edge and still inside the panel,
	// so with the list closed it would show the panel's colour.
	EXPECT_EQ(item, (Rgba{255, 255, 255, 255}));
	// The slider's fill ends near 65 % of the track and its first toggle is on.
	const std::array<Vector3, 4> trackCorners = track.rectTransform().GetWorldCorners();
	const float fillEnd = trackCorners[0].x + (trackCorners[2].x - trackCorners[0].x) * 0.65f;
	const int trackY = static_cast<int>((trackCorners[0].y + trackCorners[2].y) / 2.0f);
	// The handle is 50 units wide, about 8 pixels either side of the fill's end, so 12 pixels back
	// lands on the fill and not on the white handle. Green 204 is the fill's 0.8 * 255; the bare
	// track would give about 94.
	EXPECT_EQ(PixelAt(frame, static_cast<int>(fillEnd) - 12, trackY)[1], 204);
	// No toggle is switched on above, yet the group must have exactly one on out of its three.
	EXPECT_EQ(group.ActiveToggles().size(), 1u);
}

TEST_F(UiPanel, AWorldSpaceCanvasIsDrawnThroughItsCamera) {
	Canvas& canvas = SceneObject::Create("Sign").AddComponent<Canvas>();
	canvas.SetRenderMode(RenderMode::WorldSpace);
	canvas.SetWorldCamera(m_Camera);
	RectTransform& rect = canvas.rectTransform();
	rect.SetSizeDelta({400.0f, 200.0f});
	// 4x2 world units, 10 in front of the camera and turned 30 degrees about Y.
	rect.SetLocalScale({0.01f, 0.01f, 0.01f});
	rect.SetPosition({0.0f, 0.0f, 10.0f});
	rect.SetEulerAngles({0.0f, 30.0f, 0.0f});
	AddImage("Board", Stretched("Fill", rect), {{0.5f, 0.5f}, {400, 200}, {}, {0.8f, 0.2f, 0.2f, 1.0f}});
	Text& label = AddLabel("World", rect, {{0.5f, 0.5f}, {300, 120}, {}, Color::white}, 90.0f);
	label.SetAlignment(TextAnchor::MiddleCenter);
	RenderFrame();
	const RgbaImage frame = RenderFrame();
	Keep(frame, "world_space_canvas");
	const Vector3 centre = m_Camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
	// The board reaches 200 x 100 units from its centre, so this point lies 10 units inside its
	// upper-right corner. Taking it through the canvas's transform and then the camera includes
	// the scale and the turn in the expected pixel.
	const Vector3 edge = m_Camera->WorldToScreenPoint(rect.TransformPoint({190.0f, 90.0f, 0.0f}));
	EXPECT_EQ(PixelAt(frame, static_cast<int>(edge.x), static_cast<int>(edge.y)), (Rgba{204, 51, 51, 255}));
	// The middle may fall on a letter, its soft edge or the board between letters, so it is only
	// required not to be background.
	EXPECT_NE(PixelAt(frame, static_cast<int>(centre.x), static_cast<int>(centre.y)), (Rgba{0, 0, 0, 255}));
	EXPECT_EQ(PixelAt(frame, 2, 2), (Rgba{0, 0, 0, 255}));
}
TEST_F(UiPanel, ACameraCanvasFillsItsCamerasViewAndIsHitWhereItIsDrawn) {
	Canvas& canvas = SceneObject::Create("Hud").AddComponent<Canvas>();
	canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
	canvas.SetWorldCamera(m_Camera);
	canvas.SetPlaneDistance(5.0f);
	// The camera is moved and turned away from its starting pose after the canvas is set up, so
	// the corner lands in the right pixels only if the canvas follows it.
	m_Camera->transform().SetPosition({1.0f, 2.0f, -3.0f});
	m_Camera->transform().SetEulerAngles({0.0f, 20.0f, 0.0f});
	// A quarter of the screen's width and of its height, in its lower-left corner.
	AddImage("Corner", canvas.transform(), {{0.0f, 0.0f}, {90, 160}, {45, 80}, {0.8f, 0.2f, 0.2f, 1.0f}});
	RenderFrame();
	const RgbaImage frame = RenderFrame();
	Keep(frame, "camera_space_canvas");
	// With no scaler a unit is a pixel here: the image is centred at 45, 80 and covers 0 to 90
	// across and 0 to 160 up. The next two points lie 4 pixels inside and 5 pixels outside its far
	// corner.
	EXPECT_EQ(PixelAt(frame, 45, 80), (Rgba{204, 51, 51, 255}));
	EXPECT_EQ(PixelAt(frame, 86, 156), (Rgba{204, 51, 51, 255}));
	EXPECT_EQ(PixelAt(frame, 95, 165), (Rgba{0, 0, 0, 255}));
	// The hit test uses the same two points as the pixels, so drawing and hitting must agree about
	// where the edge is.
	const std::vector<Graphic*> hits = EventSystem::RaycastAll({86.0f, 156.0f});
	ASSERT_EQ(hits.size(), 1u);
	EXPECT_EQ(hits.front()->name(), "Corner");
	EXPECT_TRUE(EventSystem::RaycastAll({95.0f, 165.0f}).empty());
}
TEST_F(UiPanel, AFocusedFieldShowsItsCaretAfterTheCharactersBeforeIt) {
	ScriptedInput& script = Input::Device().AddSource(std::make_unique<ScriptedInput>());
	Canvas& canvas = SceneObject::Create("Form").AddComponent<Canvas>();
	Image& box = AddImage("Field", canvas.transform(), {{0.5f, 0.5f}, {300, 60}, {}, {0.2f, 0.2f, 0.2f, 1.0f}});
	InputField& field = box.sceneObject().AddComponent<InputField>();
	Text& label = AddLabel("", box.transform(), {{0.5f, 0.5f}, {280, 60}, {}, Color::white}, 30.0f);
	field.SetTextComponent(&label);
	field.SetText("Mm Mm");
	field.ActivateInputField();
	RenderFrame();
	const float left = label.rectTransform().GetWorldCorners()[0].x;
	// Looks the caret up by name among the canvas's graphics on each call and returns its left
	// edge. Without a caret it returns -1, which no expected position can match.
	const auto caretX = [&canvas] {
		for (const Graphic* graphic : canvas.GetComponentsInChildren<Graphic>()) {
			if (graphic->name() == "Caret") {
				return graphic->rectTransform().GetWorldCorners()[0].x;
			}
		}
		return -1.0f;
	};
	// Activating the field puts the caret at the end of the text. The label is left-aligned, so
	// the caret's offset from its left edge is the width of the characters before it.
	EXPECT_NEAR(caretX(), left + label.MeasureWidth("Mm Mm"), 0.01f);
	// Both taps are queued for the same frame and must each count: the caret goes from index 5 to
	// 3, just before the second word.
	script.TapKey(m_Loop->Frame() + 1, KeyCode::LeftArrow);
	script.TapKey(m_Loop->Frame() + 1, KeyCode::LeftArrow);
	RenderFrame();
	const RgbaImage frame = RenderFrame();
	Keep(frame, "input_field_caret");
	// After the space: past the first word's width.
	EXPECT_NEAR(caretX(), left + label.MeasureWidth("Mm "), 0.01f);
	// Makes sure the measured width includes the trailing space; otherwise the check above could
	// not tell a caret after the space from one before it.
	EXPECT_GT(label.MeasureWidth("Mm "), label.MeasureWidth("Mm") + 5.0f);
	// One pixel in from the caret's left edge, at the height of the field's centre, where the
	// field itself is dark grey.
	EXPECT_EQ(PixelAt(frame, static_cast<int>(caretX()) + 1, PANEL_HEIGHT / 2), (Rgba{255, 255, 255, 255}));
	field.DeactivateInputField();
	RenderFrame();
	EXPECT_NE(PixelAt(RenderFrame(), static_cast<int>(caretX()) + 1, PANEL_HEIGHT / 2), (Rgba{255, 255, 255, 255}));
}
} // namespace
} // namespace Engine::Testing
