/*
 * Keeps the registered cheat operations in one function-local list and admits an operation only
 * when its parameter types fit its declaration. Add looks for a repeat first and asks Misfit
 * second, so only new operations are judged. The queries walk that same list from the front, which
 * is why their results follow registration order. ConversionFailure does not touch the list; it
 * only words the message for an argument that does not fit a parameter type.
 */
#include "engine/reflection/CheatRegistry.h"

#include "engine/log/Log.h"
#include "engine/reflection/CheatAttributeAdvancedBase.h"
#include "engine/reflection/DropdownCheatAttribute.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "engine/reflection/SliderCheatAttribute.h"
#include "engine/reflection/ToggleCheatAttribute.h"

#include <algorithm>
#include <optional>

namespace Engine::Reflection {
namespace {
// Built on first use: install functions may run during static initialisation.
std::vector<StaticOperation>& Operations() {
	static std::vector<StaticOperation> operations;
	return operations;
}

// The match is exact: an operation taking a float does not count as taking std::int32_t, and a
// second parameter rules it out as well.
bool HasOneParameter(const StaticOperation& operation, const std::type_index type) {
	return operation.Parameters.size() == 1 && operation.Parameters.front() == type;
}

template <typename Kind> const Kind* DeclarationAs(const StaticOperation& operation) {
	return dynamic_cast<const Kind*>(operation.Declaration.get());
}

// What the declaration asks of the operation when its parameters do not give it; none when they fit.
std::optional<std::string> Misfit(const StaticOperation& operation) {
	// Declaration must not be null here. There is no default label, so a value outside the
	// enumeration drops to the return after the switch.
	switch (operation.Declaration->CheatType()) {
	case CheatType::Button:
	case CheatType::DoOnce:
		if (operation.Parameters.empty()) {
			return std::nullopt;
		}
		return "a button cheat takes no parameter";
	case CheatType::Toggle:
		// The kind alone proves nothing, since a plain CheatAttributeBase can be built with
		// CheatType::Toggle; the cast yields null for it and the operation is refused.
		if (DeclarationAs<ToggleCheatAttribute>(operation) != nullptr && HasOneParameter(operation, typeid(bool))) {
			return std::nullopt;
		}
		return "a toggle cheat is a ToggleCheatAttribute on an operation taking one bool";
	case CheatType::Dropdown:
		// The declaration itself names the parameter type it wants. The null test has to stay
		// first, because the second half dereferences the cast's result.
		if (const DropdownCheatAttribute* dropdown = DeclarationAs<DropdownCheatAttribute>(operation);
		    dropdown != nullptr && HasOneParameter(operation, dropdown->DataAssetType())) {
			return std::nullopt;
		}
		return "a dropdown cheat is a DropdownCheatAttribute on an operation taking one asset of its type";
	case CheatType::Slider:
	case CheatType::Selection: {
		const CheatAttributeAdvancedBase* numeric = DeclarationAs<CheatAttributeAdvancedBase>(operation);
		// Both numeric classes share one base, so the concrete class is also compared with the
		// kind it claims.
		const bool rightKind = operation.Declaration->CheatType() == CheatType::Slider
		                           ? DeclarationAs<SliderCheatAttribute>(operation) != nullptr
		                           : DeclarationAs<SelectionCheatAttribute>(operation) != nullptr;
		if (numeric != nullptr && rightKind) {
			// The form of the declaration picks the type: SelectionCheatAttribute("s", 1, 0, 0, 3)
			// is built from integers, wants std::int32_t and is refused on an operation taking a
			// float.
			const std::type_index wanted =
			    numeric->IsWholeNumbers() ? std::type_index(typeid(std::int32_t)) : std::type_index(typeid(float));
			if (HasOneParameter(operation, wanted)) {
				return std::nullopt;
			}
			return numeric->IsWholeNumbers() ? "a whole-number cheat takes one 32-bit integer"
			                                 : "a numeric cheat of the float form takes one float";
		}
		return "a slider or selection cheat is a SliderCheatAttribute or SelectionCheatAttribute";
	}
	}
	// Every case above returns, so only a value such as static_cast<CheatType>(9) gets here.
	return "its kind is not a cheat kind";
}

// Depends on the order of the alternatives in CheatArgument. Everything past index 1 is called
// Single, so the caller must deal with asset references beforehand, as ConversionFailure does.
const char* ValueTypeName(const CheatArgument& argument) {
	switch (argument.index()) {
	case 0: return "Boolean";
	case 1: return "Int32";
	default: return "Single";
	}
}
} // namespace

bool CheatRegistry::Add(StaticOperation operation) {
	std::vector<StaticOperation>& operations = Operations();
	// The three names together are the identity; a different declaration or parameter list does
	// not make a new operation.
	const bool known = std::any_of(operations.begin(), operations.end(), [&operation](const StaticOperation& o) {
		return o.Module == operation.Module && o.TypeFullName == operation.TypeFullName && o.Name == operation.Name;
	});
	// A repeat counts as success and the first registration stays, which lets an install function
	// run twice.
	if (known) {
		return true;
	}
	if (const std::optional<std::string> misfit = Misfit(operation)) {
		Log::Write(LogType::Error, "[Cheats] The cheat " + operation.TypeFullName + "." + operation.Name + " of " +
		                               operation.Module + " is not registered: " + *misfit);
		return false;
	}
	// Moved only now, because the refusal message above still reads the operation's strings.
	operations.push_back(std::move(operation));
	return true;
}

std::vector<std::string> CheatRegistry::Modules() {
	std::vector<std::string> modules;
	for (const StaticOperation& operation : Operations()) {
		// Searching the result keeps the order of first appearance: operations of B, A, B give B,
		// A. A sorted set would lose that.
		if (std::find(modules.begin(), modules.end(), operation.Module) == modules.end()) {
			modules.push_back(operation.Module);
		}
	}
	return modules;
}

std::vector<std::string> CheatRegistry::TypesOf(const std::string_view module) {
	std::vector<std::string> types;
	for (const StaticOperation& operation : Operations()) {
		if (operation.Module == module &&
		    std::find(types.begin(), types.end(), operation.TypeFullName) == types.end()) {
			types.push_back(operation.TypeFullName);
		}
	}
	return types;
}

std::vector<StaticOperation> CheatRegistry::OperationsOf(const std::string_view module,
                                                         const std::string_view typeFullName) {
	std::vector<StaticOperation> found;
	for (const StaticOperation& operation : Operations()) {
		if (operation.Module == module && operation.TypeFullName == typeFullName) {
			// The caller gets copies, so they stay usable when a later Add makes the list
			// reallocate; the declaration is shared through its pointer.
			found.push_back(operation);
		}
	}
	return found;
}

void CheatRegistry::ResetForTests() {
	Operations().clear();
}

std::string CheatRegistry::ConversionFailure(const CheatArgument& argument, const std::type_index target) {
	std::string targetName = target == std::type_index(typeid(bool))           ? "Boolean"
	                         : target == std::type_index(typeid(std::int32_t)) ? "Int32"
	                         : target == std::type_index(typeid(float))        ? "Single"
	                                                                           : std::string();
	// Empty means the target is none of the three plain types, which leaves an asset type.
	if (targetName.empty()) {
		targetName = "the declared data asset type";
	}
	// An asset is reported by its name, a plain value only by its type: a float for an integer
	// parameter reads "Object of type 'Single' cannot be converted to type 'Int32'."
	if (const DataAssetReference* asset = std::get_if<DataAssetReference>(&argument)) {
		return "Object \"" + asset->Name + "\" cannot be converted to " + targetName + ".";
	}
	return std::string("Object of type '") + ValueTypeName(argument) + "' cannot be converted to type '" + targetName +
	       "'.";
}
} // namespace Engine::Reflection
