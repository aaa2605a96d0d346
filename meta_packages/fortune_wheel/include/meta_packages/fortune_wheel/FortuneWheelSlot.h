#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Tarvo::FortuneWheel {
class BaseWheelSlotDataAsset;

/// The visual of one slot: a radially filled sector with its icon and label turned to the sector's middle.
class FortuneWheelSlot : public Engine::Behaviour {
public:
	void Initialize(const BaseWheelSlotDataAsset& fortuneBaseWheelSlotData, float fillAmount,
	                const Engine::Color& backgroundColor);
	/// The sector brightened by half, opaque.
	void Highlight();
	/// The sector in its own colour.
	void Dim();
	void SetHighlight(bool highlighted);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::Image> m_BackgroundImage;
	Engine::Handle<Engine::Image> m_Icon;
	Engine::Handle<Engine::Text> m_Quantity;
	Engine::Color m_Color = Engine::Color::white;
};
} // namespace Tarvo::FortuneWheel
