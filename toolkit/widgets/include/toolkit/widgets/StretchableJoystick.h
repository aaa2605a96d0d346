#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace Tarvo::Widgets {
/// A joystick drawn as one image stretching from the press point toward the finger; its stretch goes to the image's
/// material as "_Ratio" (height over width). Gives a direction only. Set the image rectangle and the material
/// before the object is first activated.
class StretchableJoystick : public Engine::Behaviour,
                            public Engine::IPointerDownHandler,
                            public Engine::IDragHandler,
                            public Engine::IPointerUpHandler {
public:
	static int SHADER_RATIO_PROPERTYID();
	static int SHADER_UNSTRETCHEDAREA_PROPERTYID();

	/// The stretching image's rectangle: its width is the rest length, its height the current length.
	Engine::Handle<Engine::RectTransform> m_Joystick;
	/// The image's material, whose shader reads "_Ratio" and "_UnstretchedArea".
	std::shared_ptr<Engine::Material> m_Material;

	/// The unit direction while dragging, else zero.
	[[nodiscard]] Engine::Vector2 NormalizedDirection() const {
		return m_IsDragging ? m_Direction : Engine::Vector2::zero;
	}
	[[nodiscard]] Engine::Vector3 NormalizedDirection3D() const {
		const Engine::Vector2 direction = NormalizedDirection();
		return {direction.x, 0.0f, direction.y};
	}
	[[nodiscard]] bool IsDragging() const { return m_IsDragging; }
	[[nodiscard]] float Width() const;
	[[nodiscard]] float Height() const;
	/// Keeps the width.
	void SetHeight(float height);

	/// Takes the pixel point as the press point and shows the image.
	void AnchorOnScreen(const Engine::Vector2& pixelPosition);
	/// Stretches and turns the image toward the pixel point.
	void StretchTo(const Engine::Vector2& pixelPosition);
	/// Stops dragging; the image relaxes back to its rest length, then hides.
	void Release() { m_IsDragging = false; }
	/// Stops dragging and hides the image at once.
	void ForceHide();

	void OnPointerDown(Engine::PointerEventData& eventData) override;
	void OnDrag(Engine::PointerEventData& eventData) override;
	void OnPointerUp(Engine::PointerEventData& /*eventData*/) override { Release(); }

protected:
	void Awake() override;
	void Update() override;

private:
	[[nodiscard]] Engine::Vector2 ImagePoint(const Engine::Vector2& pixelPosition) const;

	Engine::Handle<Engine::Image> m_Image;
	Engine::Vector2 m_AnchorPosition;
	Engine::Vector2 m_Direction;
	bool m_IsDragging = false;
	float m_UnstretchedRatio = 0.0f;
	Engine::Vector2 m_Anchor;
};
} // namespace Tarvo::Widgets
