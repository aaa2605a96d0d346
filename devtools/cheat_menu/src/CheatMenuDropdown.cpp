/*
 * Offers a list of data assets and sends the chosen one to the cheat. SpecialInitialization copies
 * the declared list, filters it and fills the dropdown from it, so an option's index is also the
 * index that SendSelection uses in m_ObjectList. A new pick is sent at once, and an optional extra
 * button sends the current pick again.
 */
#include "devtools/cheat_menu/CheatMenuDropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/DropdownCheatAttribute.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace Tarvo::Cheats {
void CheatMenuDropdown::SpecialInitialization(const Engine::Reflection::DropdownCheatAttribute& declaration) {
	m_ObjectList = declaration.ObjectList();
	m_ObjectType = declaration.DataAssetType();
	// Has to run before the options are filled: removing assets later would shift m_ObjectList
	// against the dropdown, and a pick would send the wrong asset.
	RemoveDemoDataAssetType();
	Engine::Dropdown* dropdown = m_DropDown.Get();
	if (dropdown == nullptr) {
		return;
	}
	dropdown->options.clear();
	for (const Engine::Reflection::DataAssetReference& asset : m_ObjectList) {
		dropdown->options.push_back({asset.Name});
	}
	// The listener is added only afterwards, so the caption shows the starting option without a
	// call to the cheat.
	ShowSelection();
	dropdown->onValueChanged.AddListener([this](const int index) {
		ShowSelection();
		SendSelection(index);
	});
	Engine::Transform* triggerParent = m_ButtonTriggerParent.Get();
	if (triggerParent == nullptr) {
		return;
	}
	if (declaration.AddAnotherButtonToTriggerCheat()) {
		m_ButtonTrigger = triggerParent->sceneObject().GetComponentInChildren<Engine::Button>();
		if (Engine::Button* trigger = m_ButtonTrigger.Get()) {
			trigger->onClick.AddListener([this] {
				if (const Engine::Dropdown* current = m_DropDown.Get()) {
					SendSelection(current->value());
				}
			});
		}
	} else {
		triggerParent->sceneObject().SetActive(false);
	}
}

void CheatMenuDropdown::RemoveDemoDataAssetType() {
	std::erase_if(m_ObjectList, [](const Engine::Reflection::DataAssetReference& asset) {
		return asset.Name.find(DATA_ASSET_TYPE_REMOVE_NAME) != std::string::npos;
	});
}

void CheatMenuDropdown::ShowSelection() {
	const Engine::Dropdown* dropdown = m_DropDown.Get();
	Engine::Text* caption = m_Caption.Get();
	if (dropdown == nullptr || caption == nullptr) {
		return;
	}
	const int index = dropdown->value();
	// An empty list has no valid index, so the caption becomes blank.
	caption->SetText(index >= 0 && index < static_cast<int>(dropdown->options.size())
	                     ? dropdown->options[static_cast<std::size_t>(index)].text
	                     : std::string());
}

void CheatMenuDropdown::SendSelection(const int index) {
	// When the filter has removed every asset, any index fails here and the extra button sends
	// nothing.
	if (index < 0 || index >= static_cast<int>(m_ObjectList.size())) {
		return;
	}
	TriggerCheat({m_ObjectList[static_cast<std::size_t>(index)]});
}
} // namespace Tarvo::Cheats
