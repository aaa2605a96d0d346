#pragma once

#include <string>
#include <vector>

namespace Engine {
class Shader;
}

namespace Tarvo::EngineExtensions {
/// What a shader declares.
class Shaders {
public:
	/// The names of the colour properties, in declaration order.
	[[nodiscard]] static std::vector<std::string> GetColorPropertiesNames(const Engine::Shader& shader);
	[[nodiscard]] static bool ContainsColorPropertiesNames(const Engine::Shader& shader);
	/// Sets names to the colour properties' names, also when there are none; true when there is one at least.
	[[nodiscard]] static bool TryGetColorPropertiesNames(const Engine::Shader& shader, std::vector<std::string>& names);
};
} // namespace Tarvo::EngineExtensions
