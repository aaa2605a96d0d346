#pragma once

#include "engine/core/Fwd.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
/// Named object templates: a factory in code stands for each authored template and builds a fresh object tree.
class Templates {
public:
	/// Builds the template's root object (with its children and components) and returns it.
	using Factory = std::function<SceneObject&()>;

	/// Registers factory under name, replacing an earlier one.
	static void Register(std::string name, Factory factory);
	[[nodiscard]] static bool Contains(std::string_view name);
};
} // namespace Engine
