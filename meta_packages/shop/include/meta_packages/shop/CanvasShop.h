#pragma once

#include "meta_packages/template_core/BaseCanvas.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

#include <optional>
#include <vector>

namespace Tarvo::TweenAnimators {
class TweenAnimator;
}

namespace Tarvo::Shop {
class BaseShopCurrencyTab;
class BaseShopTab;

/// The shop screen: its tabs and tween animators are those of its object and active descendants when it is created
/// (so it is added once they are there); the tabs and the close button are bound at its first frame. Every show
/// lands on the first tab.
class CanvasShop : public Templates::Core::BaseCanvas {
public:
	/// Shows the 3D preview; the bump feedback shakes it.
	Engine::Handle<Engine::RawImage> m_RawImage;
	Engine::Handle<Engine::Button> m_CloseButton;
	/// Nothing in the package reads them.
	std::vector<Engine::Handle<BaseShopCurrencyTab>> m_BaseCurrencyTabs;

	[[nodiscard]] const std::vector<Engine::Handle<BaseShopTab>>& BaseTabs() const { return m_BaseTabs; }
	/// Every tab shows its visuals when it is tab and hides them otherwise.
	void ChangeTab(const BaseShopTab& tab);
	/// Back to the menu through the state holder.
	virtual void Close();
	/// Shakes the preview image's scale from 1 for a second; the argument is ignored.
	virtual void BumpFeedbackVisualization(int value);

protected:
	void Awake() override;
	void Start() override { Initialization(); }
	void OnDestroy() override;
	Engine::Routine _Show() override;
	Engine::Routine _Hide() override;

private:
	/// Once: binds the close button and every tab to the canvas, in order. A show before the first frame does it first.
	void Initialization();

	std::vector<Engine::Handle<BaseShopTab>> m_BaseTabs;
	std::vector<Engine::Handle<TweenAnimators::TweenAnimator>> m_Tweeners;
	std::optional<Engine::UIEvent<>::ListenerId> m_CloseClick;
	bool m_TabsInitialized = false;
};
} // namespace Tarvo::Shop
