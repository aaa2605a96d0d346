/*
 * Draws the console's lines with ordinary scene objects: a canvas, a dark panel and a fixed set of
 * labels. Show builds them when the canvas handle is empty, activates the canvas, and calls Write
 * when the version is new or nothing has been written since the build. Write then sizes the panel
 * and fills, colours or switches off each label. Handles are used instead of pointers because the
 * objects can be destroyed from outside.
 */
#include "ConsoleOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Engine::Detail {
namespace {
constexpr float FONT_SIZE = 14.0f;
constexpr float LINE_HEIGHT = 18.0f;
constexpr float PADDING = 6.0f;
const Color PANEL_COLOUR{0.0f, 0.0f, 0.0f, 0.78f};
const Color WARNING_COLOUR{1.0f, 0.85f, 0.3f, 1.0f};
const Color ERROR_COLOUR{1.0f, 0.42f, 0.38f, 1.0f};

// A child rectangle hanging from the top edge of parent: full width less inset on each side, height tall, top at
// depth below the parent's top.
RectTransform& TopStrip(SceneObject& object, Transform& parent, const float inset, const float depth,
                        const float height) {
	// This takes the place of the object's plain transform, so callers should go on with the
	// returned reference.
	RectTransform& rect = object.AddComponent<RectTransform>();
	rect.SetParent(&parent, false);
	rect.SetAnchorMin({0.0f, 1.0f});
	rect.SetAnchorMax({1.0f, 1.0f});
	rect.SetPivot({0.5f, 1.0f});
	// The anchors span the parent's width, so x is a difference from that width: an inset of 6 in
	// a parent 360 wide gives 348. Vertically the anchors coincide, so y is the height itself.
	rect.SetSizeDelta({-2.0f * inset, height});
	rect.SetAnchoredPosition({0.0f, -depth});
	return rect;
}
} // namespace

void ConsoleOverlay::Build() {
	SceneObject& root = SceneObject::Create("DeveloperConsole");
	Object::KeepAcrossSceneLoads(&root);
	Canvas& canvas = root.AddComponent<Canvas>();
	canvas.SetSortingOrder(DeveloperConsole::SORTING_ORDER);
	SceneObject& panelObject = SceneObject::Create("Panel");
	RectTransform& panel = TopStrip(panelObject, root.transform(), 0.0f, 0.0f, 0.0f);
	Image& background = panelObject.AddComponent<Image>();
	background.SetColor(PANEL_COLOUR);
	// The console is read, never pressed: the game's pointer hits go through it.
	background.SetRaycastTarget(false);
	// On a rebuild the old handles are still here; without this the new labels would be appended
	// after them and line up with the wrong lines.
	m_Labels.clear();
	for (int i = 0; i < DeveloperConsole::MAX_LINES; ++i) {
		SceneObject& lineObject = SceneObject::Create("Line " + std::to_string(i));
		TopStrip(lineObject, panel, PADDING, PADDING + LINE_HEIGHT * static_cast<float>(i), LINE_HEIGHT);
		Text& label = lineObject.AddComponent<Text>();
		label.SetFontSize(FONT_SIZE);
		// Log text is shown as written, even when it contains something that looks like markup.
		label.SetRichText(false);
		label.SetRaycastTarget(false);
		m_Labels.emplace_back(&label);
	}
	m_Canvas = Handle<Canvas>(&canvas);
	m_Panel = Handle<RectTransform>(&panel);
	m_HasShown = false;
}

void ConsoleOverlay::Show(const std::vector<ConsoleLine>& lines, const unsigned version) {
	if (m_Canvas.Get() == nullptr) {
		Build();
	}
	m_Canvas.Get()->sceneObject().SetActive(true);
	// The flag is needed besides the version: freshly built labels are blank even if the version
	// equals the one last shown.
	if (!m_HasShown || version != m_ShownVersion) {
		Write(lines);
		m_ShownVersion = version;
		m_HasShown = true;
	}
}

void ConsoleOverlay::Write(const std::vector<ConsoleLine>& lines) {
	RectTransform* panel = m_Panel.Get();
	if (panel == nullptr) {
		return;
	}
	// Padding above and below plus one row per line: three lines give 12 + 54 = 66.
	const float height = lines.empty() ? 0.0f : 2.0f * PADDING + LINE_HEIGHT * static_cast<float>(lines.size());
	panel->SetSizeDelta({0.0f, height});
	panel->sceneObject().SetActive(!lines.empty());
	for (size_t i = 0; i < m_Labels.size(); ++i) {
		Text* label = m_Labels[i].Get();
		if (label == nullptr) {
			continue;
		}
		const bool used = i < lines.size();
		label->SetText(used ? lines[i].Text : "");
		// Errors, exceptions and assertions share the red; an unused label gets it too, but is
		// inactive.
		label->SetColor(used && lines[i].Type == LogType::Warning ? WARNING_COLOUR : ERROR_COLOUR);
		label->sceneObject().SetActive(used);
	}
}

void ConsoleOverlay::Hide() {
	if (Canvas* canvas = m_Canvas.Get()) {
		canvas->sceneObject().SetActive(false);
	}
}

void ConsoleOverlay::Forget() {
	m_Canvas = {};
	m_Panel = {};
	m_Labels.clear();
	m_HasShown = false;
}
} // namespace Engine::Detail
