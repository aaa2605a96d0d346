#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Widgets {
/// An on-screen joystick on its touch area: a base that can jump under the finger and a knob kept within the base's
/// radius. Its whole rectangle takes pointer hits. Set the base and knob before the object is first activated.
class MovableVirtualJoystick : public Engine::Behaviour,
                               public Engine::IPointerDownHandler,
                               public Engine::IDragHandler,
                               public Engine::IPointerUpHandler {
public:
	Engine::Handle<Engine::RectTransform> m_Joystick;
	Engine::Handle<Engine::RectTransform> m_Stick;
	bool m_MoveJoystickOnAnchor = false;
	bool m_MoveJoystickWhenOutsideCircle = false;
	bool m_AutoUpdate = true;
	bool m_ResetPositionOnRelease = false;

	Engine::Event<MovableVirtualJoystick> OnJoystickPressed;
	/// The normalised direction, every frame while a finger holds the joystick.
	Engine::Event<MovableVirtualJoystick, Engine::Vector2> OnJoystickMove;
	Engine::Event<MovableVirtualJoystick> OnJoystickReleased;

	/// Knob direction times deflection, of length at most 1.
	[[nodiscard]] const Engine::Vector2& NormalizedDirection() const { return m_NormalizedDirection; }
	[[nodiscard]] Engine::Vector3 NormalizedDirection3D() const {
		return {m_NormalizedDirection.x, 0.0f, m_NormalizedDirection.y};
	}
	[[nodiscard]] bool IsDragging() const { return m_IsDragging; }
	[[nodiscard]] float MaxRadius() const { return m_MaxRadius; }

	/// Takes the pixel point as the press point (moving the base there when asked); starts dragging.
	void AnchorOnScreen(const Engine::Vector2& pixelPosition);
	/// Places the knob toward the pixel point, at most the radius away; a point on the press point gives no direction.
	void MoveTo(const Engine::Vector2& pixelPosition);
	/// Centres the knob and stops dragging, without the released event.
	void Release();
	/// Raises OnJoystickMove while dragging.
	void ManualUpdate();

	void OnPointerDown(Engine::PointerEventData& eventData) override;
	void OnDrag(Engine::PointerEventData& eventData) override;
	void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnDisable() override;

private:
	[[nodiscard]] Engine::Vector2 WorldScale() const;

	Engine::Vector2 m_Anchor;
	Engine::Vector2 m_AnchorPosition;
	float m_MaxRadius = 0.0f;
	Engine::Vector2 m_NormalizedDirection;
	Engine::Vector2 m_StartPosition;
	bool m_IsDragging = false;
};
} // namespace Tarvo::Widgets
