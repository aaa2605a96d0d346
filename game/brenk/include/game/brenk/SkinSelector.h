#pragma once

#include "game/brenk/SkinDataAsset.h"
#include "game/brenk/SkinType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"

namespace Mirrowick::Brenk {
/// One cell of the shop's grid: a skin of the current tab, locked, unlocked or selected; one cell is selected at a
/// time.
class SkinSelector : public Engine::Behaviour {
public:
	/// Raised with a cell that became selected.
	static inline Engine::Event<SkinSelector, SkinSelector*> OnButtonSelected;

	static void FromJson(const Engine::Json& json, SkinSelector& selector);

	void Initialization(SkinType skinType, int skinIndex, const SkinDataAsset* skin, bool unlock, bool selected);
	void ActiveVisual(bool unlock, bool selected);
	void Selected();
	/// The cell's press: equips an unlocked skin, shows a locked one as a dark preview.
	void RealSelected();
	/// Selected, with the dark preview of the cell's skin, a rigid haptic and the open sound.
	void FakeSelected();
	/// Equips the cell's skin, then the open feedback.
	void ButtonPress_UnLock();
	void ButtonPress_Lock() {}
	void RandomUnlockPicked() { m_IsUnlocked = true; }

	[[nodiscard]] bool IsUnlocked() const { return m_IsUnlocked; }
	[[nodiscard]] bool IsSelected() const { return m_IsSelected; }
	[[nodiscard]] int SkinIndex() const { return m_SkinIndex; }
	[[nodiscard]] SkinType skinType() const { return m_SkinType; }

	Engine::Handle<Engine::SceneObject> m_LockedObject;
	Engine::Handle<Engine::SceneObject> m_UnlockedObject;
	Engine::Handle<Engine::SceneObject> m_SelectedObject;
	Engine::Handle<Engine::SceneObject> m_LockText;
	Engine::Handle<Engine::Image> m_VisualSkin;
	SkinType m_SkinType = SkinType::Passenger;
	int m_SkinIndex = 0;
	const SkinDataAsset* m_SkinDataAsset = nullptr;
	bool m_IsUnlocked = false;
	bool m_IsSelected = false;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::ComponentSubscription m_SelectionSubscription;
};
} // namespace Mirrowick::Brenk
