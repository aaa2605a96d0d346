/*
 * Builds the recorder's panel in code and registers the builder as a template under
 * InputRecorderCanvas::PANEL_RESOURCE_NAME. BuildPanel creates a root with a canvas and an
 * InputRecorderCanvas, then hangs labels, buttons, a toggle and a name picker under one strip
 * along the top of the screen, storing the parts the recorder works with in its members.
 * MakeButton uses Label, and both create their rectangle through Element. The root stays inactive
 * until those members are filled, and the finished panel is handed over with its canvas disabled.
 */
#include "toolkit/controls/InputRecorderCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Tarvo::Controls {
namespace {
const Engine::Color PANEL_COLOR{0.1f, 0.1f, 0.12f, 0.85f};
const Engine::Color BUTTON_COLOR{0.3f, 0.32f, 0.38f, 1.0f};
const Engine::Color STOP_COLOR{0.75f, 0.15f, 0.15f, 1.0f};

using Place = Engine::RectPlacement;

Engine::RectTransform& Element(const std::string& name, Engine::Transform& parent, const Place& place) {
	return Engine::CreateRect(name, parent, place);
}

Engine::Text& Label(const std::string& name, Engine::Transform& parent, const Place& place, const std::string& text,
                    const float size = 34.0f) {
	Engine::Text& label = Element(name, parent, place).sceneObject().AddComponent<Engine::Text>();
	label.SetText(text);
	label.SetFontSize(size);
	label.SetAlignment(Engine::TextAnchor::MiddleCenter);
	// The label takes no part in raycasts, so a press on a caption hits the image of the button
	// beneath it and not the text.
	label.SetRaycastTarget(false);
	return label;
}

Engine::Button& MakeButton(const std::string& name, Engine::Transform& parent, const Place& place,
                           const std::string& caption, const Engine::Color& color = BUTTON_COLOR) {
	Engine::RectTransform& rect = Element(name, parent, place);
	rect.sceneObject().AddComponent<Engine::Image>().SetColor(color);
	Label(name + "Label", rect, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, caption, 30.0f);
	return rect.sceneObject().AddComponent<Engine::Button>();
}

// Parts not stretched with the panel sit at offsets from its centre line, laid out for a screen 1080 wide.
// A row of the panel: buttons 150 wide, 100 high, 20 apart, centred on the given height below the top.
Place Cell(const int column, const int columns, const float fromTop) {
	// Columns count from 0 and are measured from the middle of the row. With 6 columns the middle
	// is 2.5, so column 0 lies at -2.5 * 170 = -425 and column 5 at 425; with half a button at
	// each end the row spans 1000 of the 1080 units.
	const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) * 170.0f;
	return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {150.0f, 100.0f}, {x, -fromTop}};
}

Engine::SceneObject& BuildPanel() {
	// Built asleep, so the panel wakes with its parts set.
	Engine::SceneObject& root = Engine::SceneObject::Create(std::string(InputRecorderCanvas::PANEL_RESOURCE_NAME));
	root.SetActive(false);
	Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
	canvas.SetSortingOrder(1000);
	Engine::Transform& top = canvas.transform();
	// Anchored to both top corners with its pivot on the top edge, so the panel keeps the full
	// width and hangs 600 down. The rows below have to end within that height: the name picker,
	// centred at 500 and 110 high, reaches 555.
	Engine::RectTransform& panel = Element("Panel", top, {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 600}, {0, 0}});
	panel.sceneObject().AddComponent<Engine::Image>().SetColor(PANEL_COLOR);
	InputRecorderCanvas& recorder = root.AddComponent<InputRecorderCanvas>();

	recorder.m_ActiveFilterText = &Label("Filter", panel, {{0, 1}, {1, 1}, {0.5f, 0.5f}, {-40, 50}, {0, -45}}, "");
	recorder.m_ActiveSequenceText = &Label("Sequence", panel, {{0, 1}, {1, 1}, {0.5f, 0.5f}, {-40, 50}, {0, -100}}, "");
	Engine::RectTransform& clock = Element("Clock", panel, {{0, 1}, {1, 1}, {0.5f, 0.5f}, {-200, 30}, {0, -160}});
	clock.sceneObject().AddComponent<Engine::Image>().SetColor({0.2f, 0.2f, 0.2f, 1.0f});
	Engine::RectTransform& fill = Element("ClockFill", clock, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
	recorder.m_ClockFill = &fill.sceneObject().AddComponent<Engine::Image>();
	// On a screen 1080 wide the clock reaches from -440 to 440 and the two time labels lie inside
	// its ends; they are created after it so that they draw on top.
	recorder.m_CurrentTimeText =
	    &Label("CurrentTime", panel, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {100, 40}, {-380, -160}}, "");
	recorder.m_ActiveSequenceDurationText =
	    &Label("Duration", panel, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {100, 40}, {380, -160}}, "");

	recorder.m_PreviousSequenceButton = &MakeButton("Previous", panel, Cell(0, 6, 260), "<");
	recorder.m_StartPlaybackButton = &MakeButton("Play", panel, Cell(1, 6, 260), "Play");
	recorder.m_StartRecordingButton = &MakeButton("Record", panel, Cell(2, 6, 260), "Rec");
	recorder.m_DeleteControlSequenceButton = &MakeButton("Delete", panel, Cell(3, 6, 260), "Del");
	recorder.m_NextSequenceButton = &MakeButton("Next", panel, Cell(4, 6, 260), ">");
	recorder.m_CloseButton = &MakeButton("Close", panel, Cell(5, 6, 260), "X");
	Engine::Button& stop = MakeButton("Stop", panel, Cell(2, 6, 380), "Stop", STOP_COLOR);
	stop.sceneObject().SetActive(false);
	recorder.m_StopButton = &stop;

	Engine::RectTransform& autoHide = Element("AutoHide", panel, Cell(0, 6, 380));
	autoHide.sceneObject().AddComponent<Engine::Image>().SetColor(BUTTON_COLOR);
	Label("AutoHideLabel", autoHide, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "Hide", 30.0f);
	Engine::Toggle& autoHideToggle = autoHide.sceneObject().AddComponent<Engine::Toggle>();
	autoHideToggle.SetIsOn(false);
	recorder.m_AutoHideToggle = &autoHideToggle;

	Engine::RectTransform& picker = Element("NamePicker", panel, {{0, 1}, {1, 1}, {0.5f, 0.5f}, {-40, 110}, {0, -500}});
	picker.sceneObject().AddComponent<Engine::Image>().SetColor({0.2f, 0.22f, 0.28f, 1.0f});
	// The three parts of the picker leave gaps of 20: the field ends at -190 + 280 = 90, Go runs
	// from 110 to 260 and Cancel from 280 to 430.
	Engine::RectTransform& field =
	    Element("Name", picker, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 80}, {-190, 0}});
	field.sceneObject().AddComponent<Engine::Image>().SetColor({0.9f, 0.9f, 0.9f, 1.0f});
	Engine::InputField& nameField = field.sceneObject().AddComponent<Engine::InputField>();
	Engine::Text& typed = Label("NameText", field, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, 0}, {0, 0}}, "");
	typed.SetColor({0.1f, 0.1f, 0.12f, 1.0f});
	// The field keeps the text; its label shows it.
	(void)nameField.onValueChanged.AddListener([label = Engine::Handle<Engine::Text>(&typed)](const std::string& text) {
		// The listener holds a handle and not a reference, so a change that arrives after the
		// label was destroyed finds null and does nothing.
		if (Engine::Text* live = label.Get()) {
			live->SetText(text);
		}
	});
	recorder.m_InputFieldIdValue = &nameField;
	recorder.m_RecordGOButton =
	    &MakeButton("Go", picker, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 80}, {185, 0}}, "Go");
	recorder.m_RecordCancelButton =
	    &MakeButton("Cancel", picker, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 80}, {355, 0}}, "Cancel");
	recorder.m_RecordNamePicker = &picker.sceneObject();
	picker.sceneObject().SetActive(false);

	root.SetActive(true);
	canvas.SetEnabled(false);
	return root;
}
} // namespace

void InputRecorderCanvas::RegisterTemplate() {
	// std::ref keeps the result a reference, since a lambda with a deduced return type would
	// otherwise return the object by value. Each run of the lambda builds a new panel.
	Engine::Templates::Register(std::string(PANEL_RESOURCE_NAME), [] { return std::ref(BuildPanel()); });
}
} // namespace Tarvo::Controls
