/*
 * Builds an engine material from JSON and hands it out by resource name. Load returns the asset's
 * own shared pointer, not a copy, so a change made through it reaches the other holders too.
 */
#include "game/brenk/MaterialAsset.h"

#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"

#include <string>

namespace Mirrowick::Brenk {
void MaterialAsset::FromJson(const Engine::Json& json, MaterialAsset& asset) {
	const std::string shaderName = json.GetString("shader", "Standard");
	std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(shaderName);
	// An unknown shader name still yields a material, built on Standard.
	if (shader == nullptr) {
		Debug::LogWarningCat("[MaterialAsset] Unknown shader ", shaderName, "; Standard is used");
		shader = Engine::Shader::Find("Standard");
	}
	asset.m_Material = std::make_shared<Engine::Material>(shader);
	if (const Engine::Json* const color = json.Find("color"); color != nullptr && color->IsArray()) {
		Engine::Color value = Engine::Color::white;
		float* const channels[] = {&value.r, &value.g, &value.b, &value.a};
		// The array may be short: a channel it lacks keeps white's value of 1, so [1, 0, 0] gives
		// an opaque red.
		for (std::size_t i = 0; i < 4 && i < color->Size(); ++i) {
			*channels[i] = (*color)[i].AsFloat(*channels[i]);
		}
		asset.m_Material->SetColor(value);
	}
}

std::shared_ptr<Engine::Material> MaterialAsset::Load(const std::string_view resourceName) {
	if (resourceName.empty()) {
		return nullptr;
	}
	const MaterialAsset* const asset = Engine::Resources::Load<MaterialAsset>(resourceName);
	if (asset == nullptr) {
		Debug::LogWarningCat("[MaterialAsset] The material ", resourceName, " does not load");
		return nullptr;
	}
	return asset->m_Material;
}
} // namespace Mirrowick::Brenk
