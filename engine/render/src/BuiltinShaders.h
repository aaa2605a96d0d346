#pragma once

#include "engine/render/Shader.h"

#include <memory>
#include <string_view>

namespace Engine::Detail {
/// The built-in shader of that name, newly made; null for an unknown name.
[[nodiscard]] std::shared_ptr<Shader> MakeBuiltinShader(std::string_view name);
/// The only pass of a built-in shader (the name must be a built-in one).
[[nodiscard]] ShaderPass BuiltinPass(std::string_view name);
} // namespace Engine::Detail
