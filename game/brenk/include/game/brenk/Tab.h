#pragma once

#include "game/brenk/SkinDataAsset.h"
#include "game/brenk/SkinType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

#include <vector>

namespace Mirrowick::Brenk {
/// One tab of the shop, one per skin kind: its look, its group and the data its cells show.
class Tab : public Engine::Behaviour {
public:
	/// Raised with this tab when its button is pressed.
	Engine::Event<Tab, Tab*> OnButtonSelected;

	/// Authored: "m_SkinType" (0 passenger, 1 wagon).
	static void FromJson(const Engine::Json& json, Tab& tab);

	/// The unselected look, then the data bound.
	void Initialization();
	/// Selected look (and group shown) or unselected look.
	void ActiveVisual(bool active);
	/// Binds the record's list and the Library's skins of the tab's kind.
	void InitializeData();
	/// Pads list with locked entries (unlocked at index 0 only) up to the number of skins, then binds both.
	void SetUpData(std::vector<bool>& skinsUnlocked, const std::vector<const SkinDataAsset*>& currentSkins);
	/// Sets flag index of the record's list; an index outside it changes nothing, with a warning.
	void UpdateSkinData(int index);
	/// The tab's button: open feedback, then OnButtonSelected.
	void ButtonSelected();

	[[nodiscard]] SkinType skinType() const { return m_SkinType; }
	/// The record's unlock flags of the tab's kind (the record's own list); empty without a record.
	[[nodiscard]] const std::vector<bool>& _SkinsData() const;
	[[nodiscard]] const std::vector<const SkinDataAsset*>& _SkinDataAssets() const { return m_SkinDataAssets; }

	SkinType m_SkinType = SkinType::Passenger;
	Engine::Handle<Engine::SceneObject> m_VisualOn;
	Engine::Handle<Engine::SceneObject> m_VisualOff;
	Engine::Handle<Engine::SceneObject> m_Group;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	/// The record's list of the tab's kind, or null without a record.
	[[nodiscard]] std::vector<bool>* RecordList() const;

	std::vector<const SkinDataAsset*> m_SkinDataAssets;
};
} // namespace Mirrowick::Brenk
