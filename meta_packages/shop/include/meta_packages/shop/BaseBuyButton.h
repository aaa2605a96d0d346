#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarvo::Shop {
class BaseShopCurrencyTab;

/// The buy button of a currency tab: its look tells whether anything is left and its price whether it is affordable.
class BaseBuyButton : public Engine::Behaviour {
public:
	/// Price colour when affordable.
	Engine::Color m_DefaultColor = Engine::Color::white;
	/// Price colour when not.
	Engine::Color m_NoCoinsColor = Engine::Color::red;
	Engine::Handle<Engine::SceneObject> m_InteractableVisual;
	Engine::Handle<Engine::SceneObject> m_UninteractableButton;
	Engine::Handle<Engine::Text> m_PriceText;
	Engine::Handle<Engine::Button> m_Button;
	Engine::Handle<BaseShopCurrencyTab> MBaseShopCurrencyTab;

	[[nodiscard]] Engine::Button* Button() const { return m_Button.Get(); }

	/// Keeps the tab and refreshes.
	virtual void Initialize(BaseShopCurrencyTab& tab);
	/// The interactable look while the tab's method has a locked skin, with the price in the affordable or the
	/// short colour.
	virtual void CheckAvailableButton();
	void ChangeButtonAspect(bool interactable) { ShowInteractableVisual(interactable); }

private:
	void ShowInteractableVisual(bool show);
	void ChangePriceAspect(BaseShopCurrencyTab& tab);
};
} // namespace Tarvo::Shop
