#pragma once

#include "meta_packages/template_core/BaseSkin.h"
#include "meta_packages/template_core/SkinUnlockMethod.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <optional>
#include <vector>

namespace Tarvo::Shop {
class BaseSkinPreview;
class CanvasShop;
class SkinButton;

/// One tab of the shop for one unlock method: cell i of its content stands for the id method + i.
class BaseShopTab : public Engine::Behaviour {
public:
	Templates::Core::SkinUnlockMethod m_UnlockMethod = Templates::Core::SkinUnlockMethod::ByDefault;
	Engine::Handle<Engine::SceneObject> m_VisualOff;
	Engine::Handle<Engine::SceneObject> m_VisualOn;
	Engine::Handle<Engine::SceneObject> m_Content;
	Engine::Handle<Engine::Button> m_TabButton;

	[[nodiscard]] Templates::Core::SkinUnlockMethod UnlockMethod() const { return m_UnlockMethod; }
	[[nodiscard]] const std::vector<Engine::Handle<SkinButton>>& SkinButtons() const { return m_SkinButtons; }
	[[nodiscard]] CanvasShop* Canvas() const;
	/// Nothing in the package reads them.
	[[nodiscard]] const std::vector<bool>& SkinsData() const { return m_SkinsData; }
	[[nodiscard]] const std::vector<const Templates::Core::BaseSkin*>& SkinDataAssets() const {
		return m_SkinDataAssets;
	}

	/// Binds the cells of the active content to their ids, the tab button to TabButton_OnClick, and takes the
	/// preview registered for the method (reported when there is none).
	virtual void Initialize(CanvasShop& canvasShop);
	/// Shows or hides the tab's visuals and content; on show the preview shows the selected skin and every cell
	/// redraws from the record.
	virtual void ShowVisuals(bool show);
	virtual void GetAllSkinButtons();
	virtual void TabButton_OnClick();
	/// Selects the clicked cell among the tab's cells and previews its skin.
	virtual void SkinButtonClicked(SkinButton& skinButton);

protected:
	void OnDestroy() override;

	std::vector<Engine::Handle<SkinButton>> m_SkinButtons;
	Engine::Handle<BaseSkinPreview> m_SkinPreview;

private:
	void EnableVisual(bool show);

	Engine::Handle<CanvasShop> m_CanvasShop;
	std::vector<bool> m_SkinsData;
	std::vector<const Templates::Core::BaseSkin*> m_SkinDataAssets;
	std::optional<Engine::UIEvent<>::ListenerId> m_TabClick;
};
} // namespace Tarvo::Shop
