/*
 * Runs one tab of the shop. Initialize binds its cells, its tab button and its preview; after that
 * a tab click goes up to the canvas, while a cell click comes back down to the cells and the
 * preview. Cells are held by handles, so the later loops skip a cell whose object is gone.
 * ShowVisuals is called for shown and hidden tabs alike, but only a shown one redraws its cells.
 */
#include "meta_packages/shop/BaseShopTab.h"

#include "meta_packages/shop/BaseSkinPreview.h"
#include "meta_packages/shop/CanvasShop.h"
#include "meta_packages/shop/SkinButton.h"
#include "meta_packages/shop/SkinPreviewManager.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Shop {
CanvasShop* BaseShopTab::Canvas() const {
	return m_CanvasShop.Get();
}

void BaseShopTab::Initialize(CanvasShop& canvasShop) {
	m_CanvasShop = canvasShop;
	GetAllSkinButtons();
	// The method's numeric value is the id of the first cell, and the rest count up in the order
	// the children are found: from 100, the third cell gets 102. Reordering the cells therefore
	// changes which skin each one sells.
	const int32_t first = static_cast<int32_t>(m_UnlockMethod);
	for (std::size_t i = 0; i < m_SkinButtons.size(); ++i) {
		m_SkinButtons[i].Get()->Initialize(*this, first + static_cast<int32_t>(i));
	}
	// The m_TabClick check keeps a repeated Initialize from adding a second listener, which would
	// change the tab twice per click.
	if (Engine::Button* const button = m_TabButton.Get(); button != nullptr && !m_TabClick) {
		m_TabClick = button->onClick.AddListener([this] { TabButton_OnClick(); });
	}
	const SkinPreviewManager* const previews = SkinPreviewManager::Instance();
	m_SkinPreview = previews != nullptr ? previews->GetPreview(m_UnlockMethod) : nullptr;
	// A tab without skins (coming soon) previews nothing and needs no preview.
	if (!m_SkinPreview && !m_SkinButtons.empty()) {
		Debug::LogErrorCat("[Shop] The tab ", sceneObject().name(), " of method ", first,
		                   " has no preview: its skins are not previewed");
	}
}

void BaseShopTab::OnDestroy() {
	if (Engine::Button* const button = m_TabButton.Get(); button != nullptr && m_TabClick) {
		button->onClick.RemoveListener(*m_TabClick);
	}
	m_TabClick.reset();
}

void BaseShopTab::GetAllSkinButtons() {
	m_SkinButtons.clear();
	if (const Engine::SceneObject* const content = m_Content.Get()) {
		for (SkinButton* const button : content->GetComponentsInChildren<SkinButton>()) {
			m_SkinButtons.emplace_back(button);
		}
	}
}

void BaseShopTab::ShowVisuals(const bool show) {
	EnableVisual(show);
	if (!show) {
		return;
	}
	for (const Engine::Handle<SkinButton>& button : m_SkinButtons) {
		if (SkinButton* const live = button.Get()) {
			live->UpdateVisual();
		}
	}
}

void BaseShopTab::EnableVisual(const bool show) {
	for (const auto& [object, active] : {std::pair{m_VisualOn, show}, {m_VisualOff, !show}, {m_Content, show}}) {
		if (Engine::SceneObject* const live = object.Get()) {
			live->SetActive(active);
		}
	}
	if (show && m_SkinPreview) {
		m_SkinPreview.Get()->Show();
	}
}

void BaseShopTab::TabButton_OnClick() {
	if (CanvasShop* const canvas = m_CanvasShop.Get()) {
		canvas->ChangeTab(*this);
	}
}

void BaseShopTab::SkinButtonClicked(SkinButton& skinButton) {
	for (const Engine::Handle<SkinButton>& button : m_SkinButtons) {
		if (SkinButton* const live = button.Get()) {
			live->SelectedButton(skinButton);
		}
	}
	if (BaseSkinPreview* const preview = m_SkinPreview.Get()) {
		preview->UpdateVisual(skinButton.Skin());
	}
}
} // namespace Tarvo::Shop
