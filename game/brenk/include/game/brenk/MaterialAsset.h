#pragma once

#include "engine/json/Json.h"
#include "engine/render/Material.h"

#include <memory>
#include <string_view>

namespace Mirrowick::Brenk {
/// One material authored as a data asset: {"shader": "Standard", "color": [r, g, b, a]}. Every load of the same
/// resource gives the same asset and so the same material, which is how skins share materials instead of copying.
class MaterialAsset {
public:
	/// An unknown shader falls back to "Standard" with a warning; a missing colour stays white.
	static void FromJson(const Engine::Json& json, MaterialAsset& asset);
	/// The material of the resource name; null, with a warning, for an empty name or a resource that does not load.
	[[nodiscard]] static std::shared_ptr<Engine::Material> Load(std::string_view resourceName);

	std::shared_ptr<Engine::Material> m_Material;
};
} // namespace Mirrowick::Brenk
