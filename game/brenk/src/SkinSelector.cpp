/*
 * Drives one skin cell of the shop: its locked, unlocked and selected look, and what a press does.
 * RealSelected makes an unlocked skin the current one, while a locked skin goes to FakeSelected
 * and is only previewed in dark material. Both end up in Selected, which raises OnButtonSelected
 * so that the cell selected before drops its mark.
 */
#include "game/brenk/SkinSelector.h"

#include "AuthoredLinks.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/PassengerSkinDataAsset.h"
#include "game/brenk/SkinRecorderManager.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "ScreenHelpers.h"

#include "toolkit/audio/AudioManager.h"

namespace Mirrowick::Brenk {
namespace {
constexpr float BUTTON_PITCH = 0.5f;
}

void SkinSelector::FromJson(const Engine::Json& json, SkinSelector& selector) {
	using namespace AuthoredLinks;
	Link(json, "m_LockedObject", selector, selector.m_LockedObject);
	Link(json, "m_UnlockedObject", selector, selector.m_UnlockedObject);
	Link(json, "m_SelectedObject", selector, selector.m_SelectedObject);
	Link(json, "m_LockText", selector, selector.m_LockText);
	Link(json, "m_VisualSkin", selector, selector.m_VisualSkin);
	OnClick(json, "RealSelected", selector, &SkinSelector::RealSelected);
}

void SkinSelector::OnEnable() {
	// The check against this matters because Selected raises the event for the sender too, which
	// must keep its mark. Cells that were not selected skip the redraw.
	m_SelectionSubscription = OnButtonSelected.Subscribe([this](const SkinSelector* selected) {
		if (selected != this && m_IsSelected) {
			m_IsSelected = false;
			ActiveVisual(m_IsUnlocked, false);
		}
	});
}

void SkinSelector::OnDisable() {
	m_SelectionSubscription.Reset();
}

void SkinSelector::Initialization(const SkinType skinType, const int skinIndex, const SkinDataAsset* const skin,
                                  const bool unlock, const bool selected) {
	m_SkinType = skinType;
	m_SkinIndex = skinIndex;
	m_SkinDataAsset = skin;
	m_IsUnlocked = unlock;
	m_IsSelected = selected;
	if (Engine::Image* const image = m_VisualSkin.Get(); image != nullptr && skin != nullptr) {
		image->SetSprite(skin->ShopSprite());
	}
	ActiveVisual(unlock, selected);
}

// Exactly one of the three state objects is on, and selected outranks the lock. A locked cell
// under the highlight shows the selected object, keeps its lock text and hides the skin image.
void SkinSelector::ActiveVisual(const bool unlock, const bool selected) {
	ScreenHelpers::SetActive(m_UnlockedObject, unlock && !selected);
	ScreenHelpers::SetActive(m_LockedObject, !unlock && !selected);
	ScreenHelpers::SetActive(m_SelectedObject, selected);
	if (Engine::Image* const image = m_VisualSkin.Get()) {
		image->SetEnabled(unlock);
	}
	ScreenHelpers::SetActive(m_LockText, !unlock);
}

void SkinSelector::Selected() {
	// Set before the event is raised, so listeners already find this cell in its new state.
	m_IsSelected = true;
	ActiveVisual(m_IsUnlocked, true);
	OnButtonSelected.Raise(this);
}

void SkinSelector::RealSelected() {
	if (!m_IsUnlocked) {
		FakeSelected();
		return;
	}
	ButtonPress_UnLock();
	Selected();
}

// Despite its name this changes no unlock flag; it stores the cell's index as the current skin of
// its type. The index is written first because ChangeSelectedSkin is told only the type.
void SkinSelector::ButtonPress_UnLock() {
	GameManager* const game = GameManager::Instance();
	if (game != nullptr && game->data() != nullptr) {
		(m_SkinType == SkinType::Wagon ? game->data()->CurrentSkinWagonID : game->data()->CurrentSkinPassengerID) =
		    m_SkinIndex;
		game->ChangeSelectedSkin(m_SkinType);
	}
	ScreenHelpers::OpenFeedback();
}

void SkinSelector::FakeSelected() {
	Selected();
	if (SkinRecorderManager* const recorder = SkinRecorderManager::Instance()) {
		// The preview is chosen by skin type, and the cast yields null if the asset is missing or
		// of the other kind.
		if (m_SkinType == SkinType::Wagon) {
			if (ShopWagonSkin* const wagon = recorder->ShopWagonSkin()) {
				wagon->InitializeWagonSkinWithDarkMaterial(dynamic_cast<const WagonSkinDataAsset*>(m_SkinDataAsset));
			}
		} else if (ShopPassengerSkin* const passenger = recorder->ShopPassengerSkin()) {
			passenger->InitializePassengerSkinWithDarkMaterial(
			    dynamic_cast<const PassengerSkinDataAsset*>(m_SkinDataAsset));
		}
	}
	ScreenHelpers::Vibrate(Quennel::Vibration::HapticType::RigidImpact);
	Tarvo::Audio::AudioManager::Play(AudioEvents::Button_Open, false, BUTTON_PITCH);
}
} // namespace Mirrowick::Brenk
