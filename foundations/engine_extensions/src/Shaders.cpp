/*
 * Lists the colour properties of a shader by name, in the order of their index; the other two
 * methods build that same list and test whether it is empty.
 */
#include "foundations/engine_extensions/Shaders.h"

#include "engine/render/Shader.h"

namespace Tarvo::EngineExtensions {
std::vector<std::string> Shaders::GetColorPropertiesNames(const Engine::Shader& shader) {
	std::vector<std::string> names;
	for (int i = 0; i < shader.GetPropertyCount(); ++i) {
		if (shader.GetPropertyType(i) == Engine::ShaderPropertyType::Color) {
			names.push_back(shader.GetPropertyName(i));
		}
	}
	return names;
}

bool Shaders::ContainsColorPropertiesNames(const Engine::Shader& shader) {
	return !GetColorPropertiesNames(shader).empty();
}

bool Shaders::TryGetColorPropertiesNames(const Engine::Shader& shader, std::vector<std::string>& names) {
	// Replaces what the caller had in names, even when the answer is false.
	names = GetColorPropertiesNames(shader);
	return !names.empty();
}
} // namespace Tarvo::EngineExtensions
