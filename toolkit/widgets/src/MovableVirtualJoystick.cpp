/*
 * Turns a press and drag into a joystick direction of length 0 to 1 and moves the base and stick
 * graphics to match. A press sets the anchor point, drags are measured from it, and a release
 * brings stick and direction back to zero. While a drag lasts, ManualUpdate raises the move event
 * with the latest direction, even if the finger rests.
 */
#include "toolkit/widgets/MovableVirtualJoystick.h"

#include "JoystickAnchor.h"
#include "toolkit/widgets/NonDrawingGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace Tarvo::Widgets {
void MovableVirtualJoystick::AnchorOnScreen(const Engine::Vector2& pixelPosition) {
	const Engine::Vector2 s = WorldScale();
	m_AnchorPosition = {pixelPosition.x / s.x, pixelPosition.y / s.y};
	if (m_MoveJoystickOnAnchor) {
		if (Engine::RectTransform* base = m_Joystick.Get()) {
			// An anchored position counts from the anchor inside the parent, so that point is
			// subtracted: pixel x 300 at scale 2 is 150, and an anchor at 100 takes off 50, which
			// leaves 100.
			base->SetAnchoredPosition(m_AnchorPosition - Engine::Vector2(m_Anchor.x / s.x, m_Anchor.y / s.y));
		}
	}
	m_IsDragging = true;
}

void MovableVirtualJoystick::MoveTo(const Engine::Vector2& pixelPosition) {
	const Engine::Vector2 s = WorldScale();
	Engine::Vector2 v = Engine::Vector2(pixelPosition.x / s.x, pixelPosition.y / s.y) - m_AnchorPosition;
	// A finger on the press point has no direction: normalised() gives zero rather than dividing by 0.
	const Engine::Vector2 n = v.normalized();
	const float m = v.magnitude();
	// With no radius, any offset counts as full deflection.
	float ratio = m_MaxRadius > 0.0f ? m / m_MaxRadius : (m > 0.0f ? 1.0f : 0.0f);
	if (ratio >= 1.0f) {
		// With a radius of 50, a finger 25 away gives a ratio of 0.5; one 80 away leaves the stick
		// at 50 with a ratio of 1.
		v = n * m_MaxRadius;
		if (m_MoveJoystickWhenOutsideCircle) {
			// The anchor moves by the excess, 30 in that case, so the finger is on the rim again.
			// It is scaled back to pixels because AnchorOnScreen divides by the scale.
			const Engine::Vector2 rim = n * (m - m_MaxRadius) + m_AnchorPosition;
			AnchorOnScreen({rim.x * s.x, rim.y * s.y});
		}
		ratio = 1.0f;
	}
	m_NormalizedDirection = n * ratio;
	if (Engine::RectTransform* stick = m_Stick.Get()) {
		stick->SetAnchoredPosition(v);
	}
}

void MovableVirtualJoystick::Release() {
	if (Engine::RectTransform* stick = m_Stick.Get()) {
		stick->SetAnchoredPosition(Engine::Vector2::zero);
	}
	m_NormalizedDirection = Engine::Vector2::zero;
	m_IsDragging = false;
	if (m_ResetPositionOnRelease) {
		if (Engine::RectTransform* base = m_Joystick.Get()) {
			base->SetAnchoredPosition(m_StartPosition);
		}
	}
}

void MovableVirtualJoystick::ManualUpdate() {
	if (m_IsDragging) {
		OnJoystickMove.Raise(m_NormalizedDirection);
	}
}

void MovableVirtualJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
	AnchorOnScreen(eventData.position);
	OnJoystickPressed.Raise();
}

void MovableVirtualJoystick::OnDrag(Engine::PointerEventData& eventData) {
	MoveTo(eventData.position);
}

void MovableVirtualJoystick::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
	// Released before the event, so listeners already find the stick at rest.
	Release();
	OnJoystickReleased.Raise();
}

void MovableVirtualJoystick::Awake() {
	if (GetComponent<Engine::Graphic>() == nullptr) {
		sceneObject().AddComponent<NonDrawingGraphic>();
	}
	if (const Engine::RectTransform* base = m_Joystick.Get()) {
		m_MaxRadius = base->rect().width / 2.0f;
		m_Anchor = Detail::AnchorInside(Engine::RectTransform::Of(*this), *base);
	}
}

void MovableVirtualJoystick::Start() {
	if (const Engine::RectTransform* base = m_Joystick.Get()) {
		m_StartPosition = base->anchoredPosition();
	}
}

void MovableVirtualJoystick::Update() {
	if (m_AutoUpdate) {
		ManualUpdate();
	}
}

void MovableVirtualJoystick::OnDisable() {
	// Without this, a joystick disabled in mid-drag would go on raising its old direction once
	// enabled again.
	if (m_IsDragging) {
		Release();
	}
}

Engine::Vector2 MovableVirtualJoystick::WorldScale() const {
	const Engine::Vector3 scale = transform().lossyScale();
	return {scale.x, scale.y};
}
} // namespace Tarvo::Widgets
