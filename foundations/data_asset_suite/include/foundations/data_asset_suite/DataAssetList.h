#pragma once

#include "foundations/data_asset_suite/DataAssetExtended.h"

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <concepts>
#include <string_view>
#include <vector>

namespace Tarvo::DataAssetSuite {
/// A data asset listing other data assets by resource name, as authored in "m_ObjectList". An entry whose resource
/// does not load stays in the list as null.
template <typename T>
requires std::derived_from<T, DataAssetExtended>
class DataAssetList {
public:
	virtual ~DataAssetList() = default;

	[[nodiscard]] const std::vector<const T*>& ObjectList() const { return m_ObjectList; }
	/// The list in the order the subclass gives it.
	[[nodiscard]] virtual std::vector<const T*> GetOrderedObjectList() const = 0;
	/// The first loaded entry, in list order, whose FileName equals name exactly; null when none.
	[[nodiscard]] const T* GetObjectByName(std::string_view name) const;

	/// Loads each entry of "m_ObjectList" through Engine::Resources::Load<T>; an entry that is not text is null.
	static void FromJson(const Engine::Json& json, DataAssetList& asset);

protected:
	std::vector<const T*> m_ObjectList;
};

template <typename T>
requires std::derived_from<T, DataAssetExtended>
const T* DataAssetList<T>::GetObjectByName(const std::string_view name) const {
	for (const T* entry : m_ObjectList) {
		if (entry != nullptr && entry->FileName == name) {
			return entry;
		}
	}
	return nullptr;
}

template <typename T>
requires std::derived_from<T, DataAssetExtended>
void DataAssetList<T>::FromJson(const Engine::Json& json, DataAssetList& asset) {
	asset.m_ObjectList.clear();
	if (const Engine::Json* list = json.Find("m_ObjectList")) {
		for (const Engine::Json& entry : list->Elements()) {
			asset.m_ObjectList.push_back(entry.IsString() ? Engine::Resources::Load<T>(entry.AsString()) : nullptr);
		}
	}
}
} // namespace Tarvo::DataAssetSuite
