#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Material;
}

namespace Tarvo::EngineExtensions {
/// Ways back from a material's instances to what they were made from.
class Materials {
public:
	/// m itself when its name does not contain removeName; else the first live material named like m without its
	/// last removeName.size() characters (the cut is always at the end), or null when there is none.
	[[nodiscard]] static std::shared_ptr<Engine::Material>
	FindOriginalMaterial(const std::shared_ptr<Engine::Material>& m, std::string_view removeName);
};
} // namespace Tarvo::EngineExtensions
