/*
 * Makes a button look pressed in by moving its body and extra elements by a height offset. Awake
 * hooks the press and release events, creating the trigger component if the object has none, and
 * Start records the rest positions from which later offsets are measured. Down hides the shadow
 * and its fill and shifts the parts; Released shows them again and puts the parts back. Body and
 * elements are placed from the recorded positions, while the outline is resized relative to its
 * current size.
 */
#include "toolkit/widgets/PerspectiveButton.h"

#include "toolkit/widgets/ButtonEventTrigger.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace Tarvo::Widgets {
// The trigger, the subscriptions and the recorded positions are left out: the subscriptions'
// callbacks capture the source object's this, so a copy has to make its own in Awake.
PerspectiveButton::PerspectiveButton(const PerspectiveButton& other)
    : Behaviour(other), m_Body(other.m_Body), m_Background(other.m_Background), m_ShadowFill(other.m_ShadowFill),
      m_Shadow(other.m_Shadow), m_Outline(other.m_Outline), m_Height(other.m_Height), m_Elements(other.m_Elements) {}

void PerspectiveButton::Awake() {
	if (m_Body.Get() == nullptr || m_Background.Get() == nullptr || m_Shadow.Get() == nullptr) {
		Engine::Object::Destroy(this);
		return;
	}
	ButtonEventTrigger* trigger = GetComponent<ButtonEventTrigger>();
	if (trigger == nullptr) {
		trigger = &sceneObject().AddComponent<ButtonEventTrigger>();
	}
	m_Trigger = trigger;
	m_DownSubscription = trigger->Down.Subscribe([this] { Down(); });
	m_ReleasedSubscription = trigger->Released.Subscribe([this] { Released(); });
	// A height of 0 means "not set" and takes the shadow's vertical distance instead.
	if (m_Height == 0.0f) {
		m_Height = m_Shadow.Get()->effectDistance().y;
	}
}

void PerspectiveButton::Start() {
	if (Engine::Image* fill = m_ShadowFill.Get()) {
		fill->SetColor(m_Shadow.Get()->effectColor());
		Engine::RectTransform& rect = fill->rectTransform();
		// The height may be negative, but a size may not: a height of -10 gives a strip 10 tall,
		// centred at y -5.
		rect.SetSizeDelta({rect.sizeDelta().x, std::fabs(m_Height)});
		rect.SetLocalPosition({0.0f, m_Height / 2.0f, 0.0f});
	}
	const Engine::Vector3 body = m_Body.Get()->localPosition();
	m_BodyStartPos = {body.x, body.y};
	m_ElementsStartPos.clear();
	for (const Engine::Handle<Engine::RectTransform>& element : m_Elements) {
		const Engine::RectTransform* rect = element.Get();
		// An empty element still gets an entry, so that index i means the same element in both
		// lists.
		const Engine::Vector3 at = rect != nullptr ? rect->localPosition() : Engine::Vector3::zero;
		m_ElementsStartPos.emplace_back(at.x, at.y);
	}
}

void PerspectiveButton::Down() {
	if (Engine::Shadow* shadow = m_Shadow.Get()) {
		shadow->SetEnabled(false);
	}
	if (Engine::RectTransform* body = m_Body.Get()) {
		body->SetLocalPosition({m_BodyStartPos.x, m_BodyStartPos.y + m_Height, 0.0f});
	}
	StretchOutline(m_Height);
	SetShadowFillShown(false);
	SetStartElementsPos(m_Height);
}

void PerspectiveButton::Released() {
	if (Engine::Shadow* shadow = m_Shadow.Get()) {
		shadow->SetEnabled(true);
	}
	if (Engine::RectTransform* body = m_Body.Get()) {
		body->SetLocalPosition({m_BodyStartPos.x, m_BodyStartPos.y, 0.0f});
	}
	// Undoes the stretch made in Down, so presses and releases have to come in pairs, with
	// m_Height unchanged between them.
	StretchOutline(-m_Height);
	SetShadowFillShown(true);
	SetStartElementsPos(0.0f);
}

void PerspectiveButton::SetStartElementsPos(const float height) {
	for (std::size_t i = 0; i < m_Elements.size() && i < m_ElementsStartPos.size(); ++i) {
		if (Engine::RectTransform* element = m_Elements[i].Get()) {
			element->SetLocalPosition({m_ElementsStartPos[i].x, m_ElementsStartPos[i].y + height, 0.0f});
		}
	}
}

void PerspectiveButton::StretchOutline(const float by) {
	if (Engine::RectTransform* outline = m_Outline.Get()) {
		outline->SetSizeDelta({outline->sizeDelta().x, outline->sizeDelta().y + by});
	}
}

void PerspectiveButton::SetShadowFillShown(const bool shown) {
	if (Engine::Image* fill = m_ShadowFill.Get()) {
		fill->SetEnabled(shown);
	}
}
} // namespace Tarvo::Widgets
