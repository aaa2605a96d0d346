/*
 * Supplies shared materials to renderers, so that those with the same look use the same object.
 * DefaultMaterial makes one per shader name on first use and keeps it; its reference stays valid
 * because map nodes do not move. WithMainTexture keeps one derived copy per material and texture.
 */
#include "DefaultMaterials.h"

#include <map>
#include <string>
#include <utility>

namespace Engine::Detail {
const std::shared_ptr<Material>& DefaultMaterial(const std::string_view shaderName) {
	static std::map<std::string, std::shared_ptr<Material>, std::less<>> s_Materials;
	auto found = s_Materials.find(shaderName);
	if (found == s_Materials.end()) {
		auto material = std::make_shared<Material>(Shader::Find(shaderName));
		material->SetName(std::string(shaderName) + " (Default)");
		found = s_Materials.emplace(std::string(shaderName), std::move(material)).first;
	}
	return found->second;
}

std::shared_ptr<const Material> WithMainTexture(const std::shared_ptr<Material>& material,
                                                const std::shared_ptr<Texture>& texture) {
	if (material->mainTexture() == texture) {
		return material;
	}
	struct Derived {
		std::weak_ptr<Material> Base;
		std::uint64_t BaseVersion = 0;
		std::weak_ptr<Texture> MainTexture;
		std::shared_ptr<Material> Copy;
	};
	// Copies keyed by base material and texture, so renderers of one sprite sheet still share a material.
	static std::map<std::pair<std::uint64_t, std::uint64_t>, Derived> s_Copies;
	// Runs before the lookup, so dead pairs do not pile up. Key 0 means no texture, whose weak
	// pointer is always expired, so such entries go only with their base.
	std::erase_if(s_Copies, [](const auto& entry) {
		return entry.second.Base.expired() || (entry.first.second != 0 && entry.second.MainTexture.expired());
	});
	const std::pair<std::uint64_t, std::uint64_t> key{material->AssetId(), texture != nullptr ? texture->AssetId() : 0};
	Derived& derived = s_Copies[key];
	// A new entry has no copy yet; a changed version means the copy is stale.
	if (derived.Copy == nullptr || derived.BaseVersion != material->Version()) {
		derived.Base = material;
		derived.BaseVersion = material->Version();
		derived.MainTexture = texture;
		derived.Copy = std::make_shared<Material>(*material);
		derived.Copy->SetMainTexture(texture);
	}
	return derived.Copy;
}
} // namespace Engine::Detail
