/*
 * Shows a drag as an image that turns and grows from the pressed point toward the finger. A press
 * stores its start in the image's own units, each drag event sets the height and rotation from it,
 * and Update places the image and gives its material the height to width ratio. Once m_IsDragging
 * is false, Update eases the height back to the width and hides the image near the end.
 */
#include "toolkit/widgets/StretchableJoystick.h"

#include "JoystickAnchor.h"
#include "toolkit/widgets/NonDrawingGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace Tarvo::Widgets {
int StretchableJoystick::SHADER_RATIO_PROPERTYID() {
	static const int id = Engine::Shader::PropertyToID("_Ratio");
	return id;
}

int StretchableJoystick::SHADER_UNSTRETCHEDAREA_PROPERTYID() {
	static const int id = Engine::Shader::PropertyToID("_UnstretchedArea");
	return id;
}

float StretchableJoystick::Width() const {
	const Engine::RectTransform* rect = m_Joystick.Get();
	return rect != nullptr ? rect->rect().width : 0.0f;
}

float StretchableJoystick::Height() const {
	const Engine::RectTransform* rect = m_Joystick.Get();
	return rect != nullptr ? rect->rect().height : 0.0f;
}

// Adds the missing height to sizeDelta: with a sizeDelta.y of 20 and a current height of 120,
// asking for 150 gives 50.
void StretchableJoystick::SetHeight(const float height) {
	if (Engine::RectTransform* rect = m_Joystick.Get()) {
		// Only the height's share of the size changes, whatever the anchors stretch.
		rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + height - rect->rect().height});
	}
}

void StretchableJoystick::AnchorOnScreen(const Engine::Vector2& pixelPosition) {
	m_AnchorPosition = ImagePoint(pixelPosition);
	m_IsDragging = true;
	if (Engine::Image* image = m_Image.Get()) {
		image->SetEnabled(true);
	}
}

// Needs AnchorOnScreen first, as the stretch is measured from its point. The width is added so
// that no drag leaves a square: width 100 and a drag of (30, 40) give 50 + 100 = 150.
void StretchableJoystick::StretchTo(const Engine::Vector2& pixelPosition) {
	const Engine::Vector2 stretch = ImagePoint(pixelPosition) - m_AnchorPosition;
	SetHeight(stretch.magnitude() + Width());
	m_Direction = stretch.normalized();
	if (Engine::RectTransform* rect = m_Joystick.Get()) {
		rect->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3::forward,
		                                                   Engine::Vector3(m_Direction.x, m_Direction.y, 0.0f)));
	}
}

void StretchableJoystick::ForceHide() {
	m_IsDragging = false;
	if (Engine::Image* image = m_Image.Get()) {
		image->SetEnabled(false);
	}
}

void StretchableJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
	AnchorOnScreen(eventData.position);
}

void StretchableJoystick::OnDrag(Engine::PointerEventData& eventData) {
	StretchTo(eventData.position);
}

void StretchableJoystick::Awake() {
	if (GetComponent<Engine::Graphic>() == nullptr) {
		sceneObject().AddComponent<NonDrawingGraphic>();
	}
	if (const Engine::RectTransform* rect = m_Joystick.Get()) {
		m_Anchor = Detail::AnchorInside(Engine::RectTransform::Of(*this), *rect);
		m_Image = Engine::Handle<Engine::Image>(rect->GetComponent<Engine::Image>());
	}
	if (m_Material != nullptr) {
		m_UnstretchedRatio = m_Material->GetFloat(SHADER_UNSTRETCHEDAREA_PROPERTYID());
	}
}

void StretchableJoystick::Update() {
	Engine::RectTransform* rect = m_Joystick.Get();
	if (rect == nullptr) {
		return;
	}
	const float width = Width();
	float height = Height();
	if (m_Material != nullptr && width != 0.0f) {
		m_Material->SetFloat(SHADER_RATIO_PROPERTYID(), height / width);
	}
	if (!m_IsDragging && height != width) {
		// Closes a share of the gap, capped at 1 so a long frame cannot overshoot: from 200 toward
		// 100 at 0.02 s a frame it goes to 180, then 164.
		height += (width - height) * std::min(1.0f, Engine::Time::DeltaTime() * 10.0f);
		SetHeight(height);
		if (height - width <= 5.0f) {
			if (Engine::Image* image = m_Image.Get()) {
				image->SetEnabled(false);
			}
		}
		return;
	}
	// Sets the image back from the start, against the drag: with ratio 0.5, width 100 and a drag
	// to the right it sits 50 units to the left.
	const Engine::Vector3 down = rect->rotation() * Engine::Vector3::down;
	rect->SetAnchoredPosition(m_AnchorPosition + Engine::Vector2(down.x, down.y) * (width * m_UnstretchedRatio));
}

// Both points are in pixels before the division: pixel 300, anchor 100 and scale 2 give 100.
Engine::Vector2 StretchableJoystick::ImagePoint(const Engine::Vector2& pixelPosition) const {
	const Engine::RectTransform* rect = m_Joystick.Get();
	const Engine::Vector3 scale = rect != nullptr ? rect->lossyScale() : Engine::Vector3::one;
	return {pixelPosition.x / scale.x - m_Anchor.x / scale.x, pixelPosition.y / scale.y - m_Anchor.y / scale.y};
}
} // namespace Tarvo::Widgets
