#pragma once

#include "engine/reflection/CheatArgument.h"
#include "engine/reflection/CheatAttributeBase.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine::Reflection {
/// A registered static operation with its cheat declaration.
struct StaticOperation {
	/// Calls the operation; throws std::invalid_argument, calling nothing, when the arguments do not fit its
	/// parameters. What the operation throws passes through.
	using Invoker = std::function<void(std::span<const CheatArgument>)>;

	/// The code module declaring it ("Tarvo.Cheats").
	std::string Module;
	/// The dotted full name of its type ("Tarvo.Cheats.HideEntityCheat"; a nested type as "Outer+Inner").
	std::string TypeFullName;
	/// The operation's own name ("ToggleUI").
	std::string Name;
	std::shared_ptr<const CheatAttributeBase> Declaration;
	/// The parameter types in order: bool, std::int32_t, float or a data asset type.
	std::vector<std::type_index> Parameters;
	Invoker Invoke;
};
} // namespace Engine::Reflection
