/*
 * Gathers registered cheat operations into one flat list of calls. GetMethods settles the list of
 * modules, fetches each module's operations through GetMethodsWithAssembly, drops those with
 * parameters when asked, and appends the rest with AddMethods. The result keeps module order, then
 * the registry's order of types and operations.
 */
#include "devtools/cheat_menu/Methods.h"

#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"

#include <algorithm>

namespace Tarvo::Cheats {
using Engine::Reflection::CheatRegistry;
using Engine::Reflection::StaticOperation;

std::vector<MethodCall> Methods::GetMethods(const bool onlyWithoutParameters) {
	// Built on the first call and then kept, so a module registered later is not picked up until
	// ResetForTests empties the list.
	if (m_Assemblies.empty()) {
		m_Assemblies.push_back(Engine::Reflection::MarkedEnumerations::MainModuleName());
		for (const std::string& module : CheatRegistry::Modules()) {
			if (module.starts_with("Tarvo")) {
				m_Assemblies.push_back(module);
			}
		}
	}
	std::vector<MethodCall> methods;
	for (const std::string& assembly : m_Assemblies) {
		std::vector<StaticOperation> operations = GetMethodsWithAssembly(assembly, m_NamespacesToExclude);
		if (onlyWithoutParameters) {
			std::erase_if(operations, [](const StaticOperation& operation) { return !operation.Parameters.empty(); });
		}
		AddMethods(methods, operations);
	}
	return methods;
}

std::vector<StaticOperation> Methods::GetMethodsWithAssembly(const std::string_view assemblyName,
                                                             const std::span<const std::string> namespacesToExclude) {
	std::vector<std::string> types = CheatRegistry::TypesOf(assemblyName);
	for (const std::string& prefix : namespacesToExclude) {
		// The prefix is compared as plain text, not by namespace part: "A.B" also drops the types
		// of "A.BC".
		std::erase_if(types, [&prefix](const std::string& type) { return type.starts_with(prefix); });
	}
	std::vector<StaticOperation> operations;
	for (const std::string& type : types) {
		std::vector<StaticOperation> declared = CheatRegistry::OperationsOf(assemblyName, type);
		// The local vector is discarded after this, so its operations can be moved out instead of
		// copied.
		std::move(declared.begin(), declared.end(), std::back_inserter(operations));
	}
	return operations;
}

void Methods::AddMethods(std::vector<MethodCall>& methods, const std::span<const StaticOperation> operations) {
	for (const StaticOperation& operation : operations) {
		methods.push_back({operation});
	}
}

void Methods::ResetForTests() {
	m_Assemblies.clear();
}
} // namespace Tarvo::Cheats
