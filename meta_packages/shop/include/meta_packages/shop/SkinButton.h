#pragma once

#include "meta_packages/template_core/BaseSkin.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <optional>

namespace Tarvo::Shop {
class BaseShopTab;

/// One cell of a tab's grid standing for one skin id: its looks follow the record's lock state and selection.
class SkinButton : public Engine::Behaviour {
public:
	Engine::Handle<Engine::SceneObject> m_LockedObject;
	Engine::Handle<Engine::SceneObject> m_UnlockedObject;
	Engine::Handle<Engine::SceneObject> m_SelectedObject;

	Engine::Handle<Engine::SceneObject> m_LockText;
	Engine::Handle<Engine::Image> m_VisualSkin;
	Engine::Handle<Engine::Button> m_Button;

	/// Keeps the tab and the id and binds the cell's button to OnClick.
	virtual void Initialize(BaseShopTab& baseTab, int32_t skindId);
	/// Reads the lock state and the selection from the record and redraws; a skin missing from the skin manager is
	/// reported once and drawn locked.
	virtual void UpdateVisual();
	virtual void OnClick();

	/// This cell selects itself when it is clicked; every other cell clears its selection.
	void SelectedButton(const SkinButton& clicked);
	/// The selection look; an unlocked cell also equips its skin, raises OnSkinChanged, sends "Skin_equipped_id_" +
	/// id and plays a light haptic. The record's CurrentSkinId is not written.
	void Select();
	void Unselect();
	/// Marks the cell unlocked and unlocks its skin in the record.
	void RandomUnlockPicked();

	[[nodiscard]] bool IsUnlocked() const { return m_IsUnlocked; }
	[[nodiscard]] bool IsSelected() const { return m_IsSelected; }
	[[nodiscard]] int32_t SkinId() const { return m_SkinId; }
	/// The skin the cell stands for; nullptr (reported once) when the skin manager has none with the id.
	[[nodiscard]] const Templates::Core::BaseSkin* Skin();

protected:
	void OnDestroy() override;

private:
	void ActiveVisual(bool unlock, bool selected);

	Engine::Handle<BaseShopTab> m_BaseTab;
	bool m_IsUnlocked = false;
	bool m_IsSelected = false;
	int32_t m_SkinId = -1;
	std::optional<Engine::UIEvent<>::ListenerId> m_Click;
	bool m_ReportedMissing = false;
};
} // namespace Tarvo::Shop
