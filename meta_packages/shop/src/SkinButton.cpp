/*
 * Draws one cell of a shop tab and handles its click. The click goes to the tab, which calls
 * SelectedButton on its cells, so the clicked one selects and the others unselect. Selecting an
 * unlocked cell also equips its skin, while a locked one is only highlighted. m_IsUnlocked is a
 * cached copy that UpdateVisual refreshes, so it can lag behind the skin's own state until the
 * next redraw.
 */
#include "meta_packages/shop/SkinButton.h"

#include "meta_packages/shop/BaseShopTab.h"

#include "ShopFeedback.h"

#include "meta_packages/template_core/BaseData.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Shop {
namespace {
void SetActive(const Engine::Handle<Engine::SceneObject>& object, const bool active) {
	if (Engine::SceneObject* const live = object.Get()) {
		live->SetActive(active);
	}
}
} // namespace

void SkinButton::Initialize(BaseShopTab& baseTab, const int32_t skindId) {
	m_BaseTab = baseTab;
	m_SkinId = skindId;
	m_ReportedMissing = false;
	if (Engine::Button* const button = m_Button.Get(); button != nullptr && !m_Click) {
		m_Click = button->onClick.AddListener([this] { OnClick(); });
	}
}

void SkinButton::OnDestroy() {
	if (Engine::Button* const button = m_Button.Get(); button != nullptr && m_Click) {
		button->onClick.RemoveListener(*m_Click);
	}
	m_Click.reset();
}

const Templates::Core::BaseSkin* SkinButton::Skin() {
	const Templates::Core::SkinManager* const skins = Feedback::Skins("a skin button");
	const Templates::Core::BaseSkin* const skin = skins != nullptr ? skins->GetSkin(m_SkinId) : nullptr;
	// Redraws and clicks both come through here, so the flag limits a missing id to one error
	// until Initialize clears it.
	if (skin == nullptr && skins != nullptr && !m_ReportedMissing) {
		m_ReportedMissing = true;
		Debug::LogErrorCat("[Shop] No skin has the id ", m_SkinId, " of the cell ", sceneObject().name(),
		                   ": it is drawn locked");
	}
	return skin;
}

void SkinButton::UpdateVisual() {
	const Templates::Core::BaseSkin* const skin = Skin();
	const Templates::Core::BaseData* const record = Templates::Core::BaseData::Instance();
	m_IsUnlocked = skin != nullptr && skin->IsUnlocked();
	m_IsSelected = record != nullptr && record->CurrentSkinId == m_SkinId;
	if (Engine::Image* const image = m_VisualSkin.Get()) {
		image->SetSprite(skin != nullptr ? skin->PreviewSprite() : std::string());
	}
	ActiveVisual(m_IsUnlocked, m_IsSelected);
}

void SkinButton::ActiveVisual(const bool unlock, const bool selected) {
	m_IsUnlocked = unlock;
	// Selection wins over the lock state, so one of these three objects is active at a time. A
	// selected locked cell shows the selected object and the lock text, with its image still
	// hidden.
	SetActive(m_UnlockedObject, unlock && !selected);
	SetActive(m_LockedObject, !unlock && !selected);
	SetActive(m_SelectedObject, selected);
	if (Engine::Image* const image = m_VisualSkin.Get()) {
		image->sceneObject().SetActive(unlock);
	}
	SetActive(m_LockText, !unlock);
}

void SkinButton::OnClick() {
	if (BaseShopTab* const tab = m_BaseTab.Get()) {
		tab->SkinButtonClicked(*this);
	}
}

void SkinButton::SelectedButton(const SkinButton& clicked) {
	if (&clicked == this) {
		Select();
	} else {
		Unselect();
	}
}

void SkinButton::Select() {
	m_IsSelected = true;
	ActiveVisual(m_IsUnlocked, true);
	if (!m_IsUnlocked) {
		return;
	}
	const Templates::Core::BaseSkin* const skin = Skin();
	if (skin == nullptr) {
		return;
	}
	// Equip comes before the event, so that listeners reacting to the change find the skin already
	// equipped.
	skin->Equip();
	if (Templates::Core::SkinManager* const skins = Templates::Core::SkinManager::Instance()) {
		skins->RaiseSkinChanged(m_SkinId);
	}
	Feedback::SkinEvent("Skin_equipped_id_", m_SkinId);
	Feedback::LightImpact();
}

void SkinButton::Unselect() {
	m_IsSelected = false;
	ActiveVisual(m_IsUnlocked, false);
}

void SkinButton::RandomUnlockPicked() {
	// Nothing is redrawn here, so the cached flag is set by hand: a Select that follows then
	// equips the skin instead of stopping at the locked check.
	m_IsUnlocked = true;
	if (const Templates::Core::BaseSkin* const skin = Skin()) {
		skin->Unlock();
	}
}
} // namespace Tarvo::Shop
