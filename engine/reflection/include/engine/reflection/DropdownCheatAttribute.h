#pragma once

#include "engine/reflection/CheatAttributeBase.h"
#include "engine/reflection/DataAssetReference.h"
#include "engine/resources/Resources.h"

#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine::Reflection {
/// A choice among the data assets of one type: the operation takes one asset of that type (as `const T&`). With
/// addAnotherButtonToTriggerCheat a button sends the current choice again.
class DropdownCheatAttribute : public CheatAttributeBase {
public:
	/// Lists every data asset of type T under the resource folder path now, in the loader's order (by resource name).
	template <typename T>
	DropdownCheatAttribute(std::string_view displayName, std::type_identity<T> /*dataAssetType*/,
	                       const std::string_view path, const bool addAnotherButtonToTriggerCheat)
	    : CheatAttributeBase(displayName, CheatType::Dropdown), m_DataAssetType(typeid(T)),
	      m_AddAnotherButtonToTriggerCheat(addAnotherButtonToTriggerCheat) {
		for (const NamedAsset<T>& asset : Resources::LoadAll<T>(path)) {
			m_ObjectList.push_back(DataAssetReference::Of(asset));
		}
	}

	[[nodiscard]] const std::vector<DataAssetReference>& ObjectList() const { return m_ObjectList; }
	[[nodiscard]] std::type_index DataAssetType() const { return m_DataAssetType; }
	[[nodiscard]] bool AddAnotherButtonToTriggerCheat() const { return m_AddAnotherButtonToTriggerCheat; }

private:
	std::vector<DataAssetReference> m_ObjectList;
	std::type_index m_DataAssetType;
	bool m_AddAnotherButtonToTriggerCheat;
};
} // namespace Engine::Reflection
