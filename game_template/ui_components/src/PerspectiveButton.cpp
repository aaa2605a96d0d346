/*
 * Makes a button sink while it is pressed and rise again when the pointer is let go. Awake hooks
 * Down and Released to the object's ButtonEventTrigger and settles the height; Start then sizes
 * the shadow fill and records the resting positions. Down and Released place the parts from those
 * recorded positions, so both need Start to have run. A negative height moves the parts down.
 */
#include "game_template/ui_components/PerspectiveButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "foundations/core/Debug.h"

#include <cmath>

namespace Quennel::UI::WidgetsButton {
using Engine::Vector2;
using Engine::Vector3;

void PerspectiveButton::Awake() {
	// The shadow fill and the elements are optional and not checked here.
	if (!m_Parts.body || !m_Parts.background || !m_Parts.shadow) {
		Debug::LogWarningCat("[PerspectiveButton] ", name(), ": body, background or shadow missing, removed");
		Object::Destroy(this);
	}
	// Destroy does not leave this method, so a button about to be removed still finds or adds the
	// trigger and listens to it.
	ButtonEventTrigger* found = GetComponent<ButtonEventTrigger>();
	if (found == nullptr) {
		found = &sceneObject().AddComponent<ButtonEventTrigger>();
	}
	trigger = Engine::Handle<ButtonEventTrigger>(found);
	// The handles check this button is still there: the trigger may outlive a removed one.
	const Engine::Handle<PerspectiveButton> self(this);
	found->down.AddListener([self] {
		if (PerspectiveButton* button = self.Get()) {
			button->Down();
		}
	});
	// Bound to released rather than up, so the button also rises when the pointer has left it
	// before letting go.
	found->released.AddListener([self] {
		if (PerspectiveButton* button = self.Get()) {
			button->Released();
		}
	});
	// Settled before Start, which sizes the fill by it. A shadow distance of (4, -6) gives a
	// height of -6.
	if (m_Parts.height == 0.0f) {
		if (const Engine::Shadow* shadow = m_Parts.shadow.Get()) {
			m_Parts.height = shadow->effectDistance().y;
		}
	}
}

void PerspectiveButton::Start() {
	if (Engine::Image* fill = m_Parts.shadowFill.Get()) {
		if (const Engine::Shadow* shadow = m_Parts.shadow.Get()) {
			fill->SetColor(shadow->effectColor());
		}
		Engine::RectTransform& rect = fill->rectTransform();
		// The size needs a positive height while the offset keeps the sign: a height of -6 makes
		// the fill 6 tall, at y = -3.
		rect.SetSizeDelta(Vector2(rect.rect().width, std::abs(m_Parts.height)));
		rect.SetLocalPosition(Vector3(0.0f, m_Parts.height * 0.5f, 0.0f));
	}
	if (const Engine::RectTransform* body = m_Parts.body.Get()) {
		m_BodyStartPos = Vector2(body->localPosition().x, body->localPosition().y);
	}
	for (const Engine::Handle<Engine::RectTransform>& element : m_Parts.elements) {
		if (const Engine::RectTransform* rect = element.Get()) {
			m_ElementsStartPos.emplace_back(rect->localPosition().x, rect->localPosition().y);
		}
	}
}

void PerspectiveButton::Down() {
	if (Engine::Shadow* shadow = m_Parts.shadow.Get()) {
		shadow->SetEnabled(false);
	}
	if (Engine::RectTransform* body = m_Parts.body.Get()) {
		// Counted from the resting position, not the current one, so repeated calls do not add up:
		// rest y 2 and height -6 always give -4.
		body->SetLocalPosition(Vector3(m_BodyStartPos.x, m_BodyStartPos.y + m_Parts.height, 0.0f));
	}
	if (Engine::Image* fill = m_Parts.shadowFill.Get()) {
		fill->SetEnabled(false);
	}
	SetStartElementsPos(m_Parts.height);
}

void PerspectiveButton::Released() {
	if (Engine::Shadow* shadow = m_Parts.shadow.Get()) {
		shadow->SetEnabled(true);
	}
	if (Engine::RectTransform* body = m_Parts.body.Get()) {
		body->SetLocalPosition(Vector3(m_BodyStartPos.x, m_BodyStartPos.y, 0.0f));
	}
	if (Engine::Image* fill = m_Parts.shadowFill.Get()) {
		fill->SetEnabled(true);
	}
	// Height 0 puts the elements back at their recorded positions.
	SetStartElementsPos(0.0f);
}

void PerspectiveButton::SetStartElementsPos(const float height) {
	for (std::size_t i = 0; i < m_ElementsStartPos.size() && i < m_Parts.elements.size(); ++i) {
		if (Engine::RectTransform* rect = m_Parts.elements[i].Get()) {
			rect->SetLocalPosition(Vector3(m_ElementsStartPos[i].x, m_ElementsStartPos[i].y + height, 0.0f));
		}
	}
}

// A handle added to Parts has to be passed to the map here as well. The trigger is left out
// because Awake sets it.
void PerspectiveButton::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Parts.body);
	map.Remap(m_Parts.background);
	map.Remap(m_Parts.shadowFill);
	map.Remap(m_Parts.shadow);
	for (Engine::Handle<Engine::RectTransform>& element : m_Parts.elements) {
		map.Remap(element);
	}
}
} // namespace Quennel::UI::WidgetsButton
