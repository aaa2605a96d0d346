/*
 * Draws the plugin's dialogs with engine UI and sends the answer of the button dialog back as a
 * message. Each kind of dialog has its own handle in State().Dialogs, which opening fills and
 * closing clears. A button press goes to AnswerButtonDialog, which checks the index, closes the
 * dialog and then posts the index to the receiver named at "Initialize". The loader and rating
 * dialogs send nothing.
 */
#include "NativeDialogs.h"

#include "Bridge.h"

#include "sdks/android_bridge/MessageReceivers.h"

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace Sdks::AndroidBridge::Detail {
namespace {
// Above anything the game draws.
constexpr int DIALOG_SORTING_ORDER = 32000;
// With ordinary blending, alpha 0.55 leaves 45 % of the scene: a grey of 0.5 shows as about 0.225.
const Engine::Color SCRIM{0.0f, 0.0f, 0.0f, 0.55f};
const Engine::Color PANEL{0.97f, 0.97f, 0.97f, 1.0f};
const Engine::Color INK{0.12f, 0.12f, 0.12f, 1.0f};
const Engine::Color BUTTON{0.16f, 0.45f, 0.85f, 1.0f};

using Box = Engine::RectPlacement;

// Font sizes follow the screen, as the phone's dialogs do.
float FontSize(const float share) {
	// The floor of 8 matters on low screens: a share of 0.022 gives 14.08 at height 640, but 6.6
	// at height 300, which is raised to 8.
	return std::max(8.0f, static_cast<float>(Engine::Screen::height()) * share);
}

Engine::Text& Label(Engine::Transform& parent, const std::string_view name, const Box& box, const std::string_view text,
                    const float fontShare, const Engine::Color& color) {
	Engine::SceneObject& object = Engine::SceneObject::Create(std::string(name));
	Engine::PlaceRect(object, &parent, box);
	Engine::Text& label = object.AddComponent<Engine::Text>();
	label.SetText(text);
	label.SetFontSize(FontSize(fontShare));
	label.SetAlignment(Engine::TextAnchor::MiddleCenter);
	label.SetColor(color);
	// Text takes no pointer hits, so they reach the image beneath it.
	label.SetRaycastTarget(false);
	return label;
}

// A full-screen canvas with a scrim that takes every pointer hit, and a panel over the given share of the screen.
Engine::Transform& OpenWindow(const std::string_view name, const float panelBottom, const float panelTop,
                              Engine::Handle<Engine::SceneObject>& slot) {
	// The slot belongs to one kind of dialog, so a loader stays open when a button dialog is
	// opened.
	if (Engine::SceneObject* open = slot.Get()) {
		Engine::Object::Destroy(open);
	}
	Engine::SceneObject& root = Engine::SceneObject::Create(std::string(name));
	Engine::Object::KeepAcrossSceneLoads(&root);
	Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
	canvas.SetSortingOrder(DIALOG_SORTING_ORDER);
	// The dialog must be pressable even in a scene that has no event system of its own.
	if (Engine::EventSystem::current() == nullptr) {
		root.AddComponent<Engine::EventSystem>();
	}
	root.AddComponent<Engine::Image>().SetColor(SCRIM);
	Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
	// Corners are shares of the parent, with y growing upwards. On a 360 by 640 screen a panel
	// from 0.36 to 0.64 spans x 28.8 to 331.2 and y 230.4 to 409.6.
	Engine::PlaceRect(panel, &root.transform(), {{0.08f, panelBottom}, {0.92f, panelTop}});
	panel.AddComponent<Engine::Image>().SetColor(PANEL);
	slot = Engine::Handle<Engine::SceneObject>(&root);
	return panel.transform();
}

void CloseWindow(Engine::Handle<Engine::SceneObject>& slot) {
	// With no window open nothing is destroyed, so closing twice does no more than closing once.
	if (Engine::SceneObject* open = slot.Get()) {
		Engine::Object::Destroy(open);
	}
	slot = nullptr;
}

void Button(Engine::Transform& panel, const std::string& text, const Box& box, std::function<void()> pressed) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Button " + text);
	Engine::PlaceRect(object, &panel, box);
	object.AddComponent<Engine::Image>().SetColor(BUTTON);
	object.AddComponent<Engine::Button>().onClick.AddListener(std::move(pressed));
	Label(object.transform(), "Text", {{0.0f, 0.0f}, {1.0f, 1.0f}}, text, 0.022f, Engine::Color::white);
}
} // namespace

void OpenButtonDialog(const std::string_view title, const std::string_view message, std::vector<std::string> buttons) {
	NativeDialogs& dialogs = State().Dialogs;
	Engine::Transform& panel = OpenWindow("NativeDialog", 0.36f, 0.64f, dialogs.ButtonDialog);
	Label(panel, "Title", {{0.05f, 0.72f}, {0.95f, 0.95f}}, title, 0.028f, INK);
	Label(panel, "Message", {{0.05f, 0.35f}, {0.95f, 0.72f}}, message, 0.021f, INK);
	const float count = static_cast<float>(buttons.size());
	for (std::size_t index = 0; index < buttons.size(); ++index) {
		// The width from 0.05 to 0.95 is split evenly, and each button is then inset by 0.015 on
		// both sides. Two buttons span 0.065 to 0.485 and 0.515 to 0.935. With no buttons the loop
		// is skipped, so there is no division by zero.
		const float left = 0.05f + 0.9f * static_cast<float>(index) / count;
		const float right = 0.05f + 0.9f * static_cast<float>(index + 1) / count;
		Button(panel, buttons[index], {{left + 0.015f, 0.07f}, {right - 0.015f, 0.3f}},
		       [index] { (void)AnswerButtonDialog(static_cast<int>(index)); });
	}
	// Moved only now, because the loop still reads the texts. AnswerButtonDialog checks its index
	// against this list.
	dialogs.Buttons = std::move(buttons);
}

void OpenLoaderDialog(const std::string_view title, const std::string_view message) {
	Engine::Transform& panel = OpenWindow("NativeLoaderDialog", 0.42f, 0.58f, State().Dialogs.LoaderDialog);
	Label(panel, "Title", {{0.05f, 0.55f}, {0.95f, 0.95f}}, title, 0.026f, INK);
	Label(panel, "Message", {{0.05f, 0.05f}, {0.95f, 0.55f}}, message, 0.021f, INK);
}

void CloseLoaderDialog() {
	CloseWindow(State().Dialogs.LoaderDialog);
}

void OpenRateDialog() {
	Engine::Transform& panel = OpenWindow("NativeRateDialog", 0.38f, 0.62f, State().Dialogs.RateDialog);
	Label(panel, "Title", {{0.05f, 0.6f}, {0.95f, 0.95f}}, "Enjoying the game?", 0.028f, INK);
	// The stars are a label and take no presses.
	Label(panel, "Stars", {{0.05f, 0.35f}, {0.95f, 0.6f}}, "* * * * *", 0.03f, BUTTON);
	// The store's rating flow never answers the game: closing it is all a press does.
	Button(panel, "Not now", {{0.3f, 0.07f}, {0.7f, 0.3f}}, [] { CloseWindow(State().Dialogs.RateDialog); });
}

bool AnswerButtonDialog(const int index) {
	NativeDialogs& dialogs = State().Dialogs;
	if (!dialogs.ButtonDialog) {
		Engine::Log::Write(Engine::LogType::Warning, "[AndroidBridge] No button dialog is open to press");
		return false;
	}
	if (index < 0 || index >= static_cast<int>(dialogs.Buttons.size())) {
		Engine::Log::Write(Engine::LogType::Warning,
		                   "[AndroidBridge] The open dialog has no button " + std::to_string(index));
		return false;
	}
	// Closed and cleared before anything is sent, so a second press in the same frame is refused
	// and one dialog gives at most one reply.
	CloseWindow(dialogs.ButtonDialog);
	dialogs.Buttons.clear();
	const std::string& receiver = State().PluginReceiver;
	if (receiver.empty()) {
		Engine::Log::Write(Engine::LogType::Error,
		                   "[AndroidBridge] A dialog was answered before \"Initialize\" named its receiver");
		// True says that the dialog was closed, not that a reply went out.
		return true;
	}
	// Send posts the message, so the receiver runs later and not inside the button's click
	// handler.
	MessageReceivers::Send(receiver, "DialogCallback", std::to_string(index));
	return true;
}
} // namespace Sdks::AndroidBridge::Detail
