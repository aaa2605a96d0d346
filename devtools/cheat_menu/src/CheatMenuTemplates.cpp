/*
 * Builds the cheat menu and the templates of its six kinds of row in code. RegisterRowTemplates
 * ties each builder to a template name, BuildMenu stores the same names in the canvas, and
 * CheatMenuCanvas::AddCheats later makes rows from them. The builders create the objects and fill
 * the row's handles; the cheat's name, range and listeners follow when the row is initialized.
 * BuildMenu returns null where no menu may exist.
 */
#include "CheatMenuTemplates.h"

#include "ControlLook.h"
#include "UiParts.h"
#include "devtools/cheat_menu/CheatMenuCanvas.h"
#include "devtools/cheat_menu/CheatMenuDoOnce.h"
#include "devtools/cheat_menu/CheatMenuDropdown.h"
#include "devtools/cheat_menu/CheatMenuSelection.h"
#include "devtools/cheat_menu/CheatMenuSlider.h"
#include "devtools/cheat_menu/CheatMenuToggle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Tarvo::Cheats {
namespace {
using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;
using UiParts::FromLeft;

// Sized for a portrait phone 405 units wide: a name on the left, the control on the right.
constexpr Vector2 ROW_SIZE{389.0f, 52.0f};
constexpr float NAME_WIDTH = 160.0f;
// The name label starts at 8 and is NAME_WIDTH wide, 8 + 160 = 168, so the controls begin where it
// ends.
constexpr float CONTROL_X = 168.0f;
constexpr float FONT_SIZE = 15.0f;
const Color ROW_COLOR{0.17f, 0.19f, 0.24f, 1.0f};
const Color BUTTON_COLOR{0.22f, 0.45f, 0.85f, 1.0f};
const Color FIELD_COLOR{0.93f, 0.94f, 0.96f, 1.0f};
const Color FIELD_INK{0.1f, 0.1f, 0.12f, 1.0f};
const Color ON_COLOR{0.3f, 0.8f, 0.4f, 1.0f};

// A row object: background, the name label, and the row component of type Row, whose label it sets.
template <typename Row> Row& RowBase(const std::string_view name, Engine::Handle<Engine::Text>& label) {
	Engine::SceneObject& object = Engine::SceneObject::Create(std::string(name));
	Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
	rect.SetSizeDelta(ROW_SIZE);
	object.AddComponent<Engine::Image>().SetColor(ROW_COLOR);
	// The label goes back through the parameter, and each builder stores it in m_CheatName. Its
	// text is the template's name until CheatMenuBase::Initialize writes the cheat's name over it.
	label = &UiParts::Label(rect, "Name", FromLeft(8.0f, {NAME_WIDTH, ROW_SIZE.y}), name, FONT_SIZE,
	                        TextAnchor::MiddleLeft);
	return object.AddComponent<Row>();
}

// A pressable box with a caption; the look dims it while it is disabled.
Engine::Button& PressBox(Engine::Transform& parent, const std::string_view name, const UiParts::Placement& placement,
                         const std::string_view caption, Engine::Handle<Engine::Text>* captionOut = nullptr) {
	Engine::Image& image = UiParts::Box(parent, name, placement, BUTTON_COLOR);
	Engine::Button& button = image.sceneObject().AddComponent<Engine::Button>();
	Engine::Text& text = UiParts::Label(image.transform(), "Text", UiParts::Stretched(0, 0, 0, 0), caption, FONT_SIZE,
	                                    TextAnchor::MiddleCenter);
	// Asked for by the selection row alone, whose two captions are filled later with the negative
	// and positive step.
	if (captionOut != nullptr) {
		*captionOut = &text;
	}
	ControlLook& look = image.sceneObject().AddComponent<ControlLook>();
	look.Button = &button;
	look.ButtonImage = &image;
	return button;
}

// An input field on a light box whose text a label shows.
Engine::InputField& Field(Engine::Transform& parent, const UiParts::Placement& placement) {
	Engine::Image& box = UiParts::Box(parent, "Value", placement, FIELD_COLOR);
	Engine::InputField& field = box.sceneObject().AddComponent<Engine::InputField>();
	Engine::Text& text = UiParts::Label(box.transform(), "Text", UiParts::Stretched(4, 0, 4, 0), "", FONT_SIZE,
	                                    TextAnchor::MiddleCenter);
	text.SetColor(FIELD_INK);
	ControlLook& look = box.sceneObject().AddComponent<ControlLook>();
	// The label is created empty, so ControlLook gets it together with the field whose text it is
	// to show.
	look.Field = &field;
	look.FieldLabel = &text;
	return field;
}

// The button sits one level below the returned parent: rows find it with GetComponentInChildren,
// and can hide or destroy the parent to remove the whole trigger.
Engine::Transform& TriggerParent(Engine::Transform& row, const float x, const std::string_view caption) {
	Engine::RectTransform& parent = UiParts::Child(row, "Trigger", FromLeft(x, {56.0f, 36.0f}));
	PressBox(parent, "Button", UiParts::Stretched(0, 0, 0, 0), caption);
	return parent;
}
} // namespace

// Has to run before the canvas makes its rows, which it does by these names. Button and do-once
// rows share one builder and differ by its flag.
void CheatMenuTemplates::RegisterRowTemplates() {
	Engine::Templates::Register(std::string(BUTTON), []() -> Engine::SceneObject& { return BuildButtonRow(false); });
	Engine::Templates::Register(std::string(DO_ONCE), []() -> Engine::SceneObject& { return BuildButtonRow(true); });
	Engine::Templates::Register(std::string(TOGGLE), &BuildToggleRow);
	Engine::Templates::Register(std::string(DROPDOWN), &BuildDropdownRow);
	Engine::Templates::Register(std::string(SLIDER), &BuildSliderRow);
	Engine::Templates::Register(std::string(SELECTION), &BuildSelectionRow);
}

Engine::SceneObject& CheatMenuTemplates::BuildButtonRow(const bool doOnce) {
	Engine::Handle<Engine::Text> label;
	// CheatMenuDoOnce derives from CheatMenuButton, so both branches yield the same reference type
	// and the rest of the builder serves both.
	CheatMenuButton& row = doOnce ? RowBase<CheatMenuDoOnce>(DO_ONCE, label) : RowBase<CheatMenuButton>(BUTTON, label);
	row.m_CheatName = label;
	// No handle is kept for this button, because CheatMenuButton::Initialize finds it among the
	// row's children.
	PressBox(row.transform(), "Button", FromLeft(CONTROL_X, {150.0f, 36.0f}), doOnce ? "Do once" : "Run");
	return row.sceneObject();
}

Engine::SceneObject& CheatMenuTemplates::BuildToggleRow() {
	Engine::Handle<Engine::Text> label;
	CheatMenuToggle& row = RowBase<CheatMenuToggle>(TOGGLE, label);
	row.m_CheatName = label;
	Engine::Image& box = UiParts::Box(row.transform(), "Toggle", FromLeft(CONTROL_X, {36.0f, 36.0f}), FIELD_COLOR);
	row.m_Toggle = &box.sceneObject().AddComponent<Engine::Toggle>();
	// An inset of 6 on each side leaves a mark of 24 by 24 inside the 36 by 36 box.
	row.m_Checkmark = &UiParts::Box(box.transform(), "Checkmark", UiParts::Stretched(6, 6, 6, 6), ON_COLOR);
	return row.sceneObject();
}

Engine::SceneObject& CheatMenuTemplates::BuildDropdownRow() {
	Engine::Handle<Engine::Text> label;
	CheatMenuDropdown& row = RowBase<CheatMenuDropdown>(DROPDOWN, label);
	row.m_CheatName = label;
	Engine::Image& box = UiParts::Box(row.transform(), "Dropdown", FromLeft(CONTROL_X, {150.0f, 36.0f}), FIELD_COLOR);
	row.m_DropDown = &box.sceneObject().AddComponent<Engine::Dropdown>();
	Engine::Text& caption =
	    UiParts::Label(box.transform(), "Label", UiParts::Stretched(6, 0, 6, 0), "", FONT_SIZE, TextAnchor::MiddleLeft);
	caption.SetColor(FIELD_INK);
	row.m_Caption = &caption;
	// The dropdown ends at 168 + 150 = 318. The trigger starts 8 further on, at 326, and its width
	// of 56 takes it to 382, inside the 389 of the row.
	row.m_ButtonTriggerParent = &TriggerParent(row.transform(), CONTROL_X + 158.0f, "Send");
	return row.sceneObject();
}

Engine::SceneObject& CheatMenuTemplates::BuildSliderRow() {
	Engine::Handle<Engine::Text> label;
	CheatMenuSlider& row = RowBase<CheatMenuSlider>(SLIDER, label);
	row.m_CheatName = label;
	Engine::Transform& transform = row.transform();
	// The ends of the range under the two ends of the track.
	UiParts::Placement minPlace = FromLeft(CONTROL_X, {48.0f, 16.0f});
	minPlace.Position.y = -12.0f;
	row.m_LeftValueText = &UiParts::Label(transform, "Min", minPlace, "", 12.0f, TextAnchor::MiddleLeft);
	UiParts::Placement trackPlace = FromLeft(CONTROL_X, {96.0f, 10.0f});
	trackPlace.Position.y = 6.0f;
	Engine::Image& track = UiParts::Box(transform, "Slider", trackPlace, FIELD_COLOR);
	row.m_Slider = &track.sceneObject().AddComponent<Engine::Slider>();
	Engine::Image& fill = UiParts::Box(track.transform(), "Fill", UiParts::Stretched(0, 0, 0, 0), BUTTON_COLOR);
	// A filled image can be drawn in part along one axis, which lets the bar follow the slider's
	// value once ControlLook has both.
	fill.SetType(Engine::Image::Type::Filled);
	fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
	ControlLook& look = track.sceneObject().AddComponent<ControlLook>();
	look.Slider = row.m_Slider;
	look.SliderFill = &fill;
	// The two labels split the width of the track: the minimum runs from 168 to 216 and the
	// maximum from 216 to 264, aligned right so that it ends with the track.
	UiParts::Placement maxPlace = FromLeft(CONTROL_X + 48.0f, {48.0f, 16.0f});
	maxPlace.Position.y = -12.0f;
	row.m_RightValueText = &UiParts::Label(transform, "Max", maxPlace, "", 12.0f, TextAnchor::MiddleRight);
	// The track ends at 264, the field covers 270 to 326 and the trigger 332 to 388. That leaves 1
	// unit of the row, so widening any control means moving the others.
	row.m_CurrentValueField = &Field(transform, FromLeft(CONTROL_X + 102.0f, {56.0f, 36.0f}));
	row.m_ButtonTriggerParent = &TriggerParent(transform, CONTROL_X + 164.0f, "Set");
	return row.sceneObject();
}

Engine::SceneObject& CheatMenuTemplates::BuildSelectionRow() {
	Engine::Handle<Engine::Text> label;
	CheatMenuSelection& row = RowBase<CheatMenuSelection>(SELECTION, label);
	row.m_CheatName = label;
	Engine::Transform& transform = row.transform();
	Engine::Handle<Engine::Text> minusText;
	Engine::Handle<Engine::Text> plusText;
	// Minus covers 168 to 204, the field 208 to 286 and plus 290 to 326, with gaps of 4; the
	// trigger follows at 332.
	row.m_LeftButton = &PressBox(transform, "Minus", FromLeft(CONTROL_X, {36.0f, 36.0f}), "", &minusText);
	row.m_CurrentValueField = &Field(transform, FromLeft(CONTROL_X + 40.0f, {78.0f, 36.0f}));
	row.m_RightButton = &PressBox(transform, "Plus", FromLeft(CONTROL_X + 122.0f, {36.0f, 36.0f}), "", &plusText);
	// The value texts of this row are the captions of its own buttons, so SpecialInitialization
	// writes the step onto minus and plus.
	row.m_LeftValueText = minusText;
	row.m_RightValueText = plusText;
	row.m_ButtonTriggerParent = &TriggerParent(transform, CONTROL_X + 164.0f, "Set");
	return row.sceneObject();
}

CheatMenuCanvas* CheatMenuTemplates::BuildMenu() {
	RegisterRowTemplates();
	Engine::SceneObject& root = Engine::SceneObject::Create("CheatMenuCanvas");
	Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
	// In front of every game canvas.
	canvas.SetSortingOrder(1000);
	CheatMenuCanvas& menu = root.AddComponent<CheatMenuCanvas>();
	// Awake has already run while the component was being added, so the flag is decided here. If
	// the menu is refused, the rest is not built and the root object goes at the end of the frame.
	if (menu.m_IsRemoved) {
		return nullptr;
	}
	Engine::RectTransform& rootRect = canvas.rectTransform();

	Engine::Image& panel =
	    UiParts::Box(rootRect, "MenuContainer", UiParts::Stretched(0, 0, 0, 0), {0.07f, 0.08f, 0.11f, 0.95f});
	// CheatMenuCanvas hides the panel and blocks its touches through this group; without it the
	// panel would stay visible from the start.
	panel.sceneObject().AddComponent<Engine::UIGroup>();
	menu.m_MenuContainer = &panel.rectTransform();
	UiParts::Label(panel.transform(), "Title", {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {12.0f, -8.0f}, {250, 40}},
	               "Cheats", 24.0f, TextAnchor::MiddleLeft);
	// Pinned to the top right corner, so both offsets are negative: 8 to the left and 8 down.
	menu.m_CloseButton = &PressBox(panel.transform(), "CloseButton",
	                               {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f}, {40, 40}}, "X");
	// The 60 at the top clears the title and close button, which reach 8 + 40 = 48 down. The 8 at
	// either side leaves 405 - 16 = 389 on the phone width that ROW_SIZE is made for.
	Engine::RectTransform& rows =
	    UiParts::Child(panel.transform(), "MethodsButtonsContainer", UiParts::Stretched(8, 60, 8, 8));
	Engine::VerticalLayoutGroup& layout = rows.sceneObject().AddComponent<Engine::VerticalLayoutGroup>();
	layout.spacing = 4.0f;
	menu.m_MethodsButtonsContainer = &rows;

	// This corner overlaps the panel's title, which is why Show turns off the hot spot's raycasts
	// while the menu is open. The half-transparent white is not seen in play, since Start sets the
	// group's alpha to 0.
	Engine::Image& hotSpot =
	    UiParts::Box(rootRect, "OpenButtonContainer",
	                 {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {90, 90}}, {1.0f, 1.0f, 1.0f, 0.5f});
	hotSpot.sceneObject().AddComponent<Engine::UIGroup>();
	menu.m_OpenButtonContainer = &hotSpot.rectTransform();
	menu.m_OpenButton = &hotSpot.sceneObject().AddComponent<Engine::Button>();

	// These must be the names used in RegisterRowTemplates, as AddCheats creates each row by the
	// name stored here.
	menu.m_CheatMenuButton = BUTTON;
	menu.m_CheatMenuDoOnce = DO_ONCE;
	menu.m_CheatMenuToggle = TOGGLE;
	menu.m_CheatMenuDropdown = DROPDOWN;
	menu.m_CheatMenuSlider = SLIDER;
	menu.m_CheatMenuSelection = SELECTION;
	return &menu;
}
} // namespace Tarvo::Cheats
