#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string_view>

namespace Engine::Detail {
/// One shared material of the built-in shader, for renderers that have none of their own.
[[nodiscard]] const std::shared_ptr<Material>& DefaultMaterial(std::string_view shaderName);
/// material with texture as _MainTex: material itself when it already has it, else a copy kept for the pair
/// (remade whenever material changes).
[[nodiscard]] std::shared_ptr<const Material> WithMainTexture(const std::shared_ptr<Material>& material,
                                                              const std::shared_ptr<Texture>& texture);
} // namespace Engine::Detail
