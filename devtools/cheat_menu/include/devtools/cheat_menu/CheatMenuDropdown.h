#pragma once

#include "devtools/cheat_menu/CheatMenuBase.h"
#include "engine/reflection/DataAssetReference.h"

#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
class Text;
class Transform;
} // namespace Engine

namespace Engine::Reflection {
class DropdownCheatAttribute;
}

namespace Tarvo::Cheats {
/// A row choosing one of the declared data assets (never one whose name contains "DEMO_"); every change of the
/// choice invokes with the chosen asset, and with a trigger button the button sends the current choice again.
class CheatMenuDropdown : public CheatMenuBase {
public:
	static constexpr std::string_view DATA_ASSET_TYPE_REMOVE_NAME = "DEMO_";

	void SpecialInitialization(const Engine::Reflection::DropdownCheatAttribute& declaration);

	/// The assets offered, in option order.
	[[nodiscard]] const std::vector<Engine::Reflection::DataAssetReference>& ObjectList() const { return m_ObjectList; }

private:
	friend class CheatMenuTemplates;

	void RemoveDemoDataAssetType();
	void ShowSelection();
	void SendSelection(int index);

	Engine::Handle<Engine::Dropdown> m_DropDown;
	/// Shows the chosen option.
	Engine::Handle<Engine::Text> m_Caption;
	Engine::Handle<Engine::Transform> m_ButtonTriggerParent;
	std::vector<Engine::Reflection::DataAssetReference> m_ObjectList;
	std::type_index m_ObjectType = typeid(void);
	Engine::Handle<Engine::Button> m_ButtonTrigger;
};
} // namespace Tarvo::Cheats
