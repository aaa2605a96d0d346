#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Mirrowick::Brenk {
/// The shop's unlock button: available or not, and the price in red while the coins do not reach it.
class SkinUnlockButton : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, SkinUnlockButton& button);

	/// The same as ActiveClaimAdsButton.
	void ChangeButtonAspect(bool isAvailable) { ActiveClaimAdsButton(isAvailable); }
	/// The available look exactly when active, the unavailable one otherwise.
	void ActiveClaimAdsButton(bool active);
	/// The coin sprite and the price, in m_NoCoinsColor while the record's coins are below it.
	void ChangePriceAspect(int32_t newPrice);

	Engine::Color m_defaultColor = Engine::Color::white;
	Engine::Color m_NoCoinsColor = Engine::Color::red;
	Engine::Handle<Engine::SceneObject> m_VisualOn;
	Engine::Handle<Engine::SceneObject> m_VisualOff;
	Engine::Handle<Engine::Text> m_PriceText;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
