#pragma once

#include "engine/resources/Resources.h"

#include <string>
#include <typeindex>

namespace Engine::Reflection {
/// A data asset of any type, as a dropdown cheat lists it and hands it to its operation.
struct DataAssetReference {
	/// The asset's own name.
	std::string Name;
	std::type_index Type = typeid(void);
	/// Owned by the resources cache.
	const void* Asset = nullptr;

	template <typename T> [[nodiscard]] static DataAssetReference Of(const NamedAsset<T>& asset) {
		return {asset.Name, typeid(T), asset.Asset};
	}
};
} // namespace Engine::Reflection
