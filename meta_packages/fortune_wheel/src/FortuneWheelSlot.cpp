/*
 * Fills one wheel sector with a prize's icon, text and colour, and later brightens or restores its
 * background. Initialize has to come first, as it stores the colour that Highlight and Dim both
 * start from.
 */
#include "meta_packages/fortune_wheel/FortuneWheelSlot.h"

#include "meta_packages/fortune_wheel/BaseWheelSlotDataAsset.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"

namespace Tarvo::FortuneWheel {
void FortuneWheelSlot::Initialize(const BaseWheelSlotDataAsset& fortuneBaseWheelSlotData, const float fillAmount,
                                  const Engine::Color& backgroundColor) {
	m_Color = backgroundColor;
	Engine::Image* const background = m_BackgroundImage.Get();
	if (background != nullptr) {
		background->SetFillAmount(fillAmount);
		background->SetColor(backgroundColor);
	}
	const Engine::Vector3 centre = background != nullptr ? background->transform().position() : transform().position();
	// To the middle of the sector, which fills clockwise from the slot's own up.
	const Engine::Vector3 backward{0.0f, 0.0f, -1.0f};
	if (Engine::Image* const icon = m_Icon.Get()) {
		icon->SetSprite(fortuneBaseWheelSlotData.Image);
		// fillAmount is a share of the full circle, so half a sector is fillAmount * 360 / 2: with
		// six slots, 1/6 * 180 = 30 degrees. The turn adds to the icon's present one, so
		// Initialize is meant for a freshly made slot.
		icon->transform().RotateAround(centre, backward, fillAmount * 180.0f);
	}
	if (Engine::Text* const label = m_Quantity.Get()) {
		label->SetText(fortuneBaseWheelSlotData.DisplayText());
		label->transform().RotateAround(centre, backward, fillAmount * 180.0f);
	}
}

void FortuneWheelSlot::Highlight() {
	if (Engine::Image* const background = m_BackgroundImage.Get()) {
		// Scaled from the stored colour, not the current one, so repeated calls do not keep
		// brightening. Alpha is forced to 1 until Dim puts the stored one back.
		background->SetColor({m_Color.r * 1.5f, m_Color.g * 1.5f, m_Color.b * 1.5f, 1.0f});
	}
}

void FortuneWheelSlot::Dim() {
	if (Engine::Image* const background = m_BackgroundImage.Get()) {
		background->SetColor(m_Color);
	}
}

void FortuneWheelSlot::SetHighlight(const bool highlighted) {
	if (highlighted) {
		Highlight();
	} else {
		Dim();
	}
}

void FortuneWheelSlot::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_BackgroundImage);
	map.Remap(m_Icon);
	map.Remap(m_Quantity);
}
} // namespace Tarvo::FortuneWheel
