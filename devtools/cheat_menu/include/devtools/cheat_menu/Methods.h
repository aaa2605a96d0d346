#pragma once

#include "devtools/cheat_menu/MethodCall.h"
#include "engine/reflection/StaticOperation.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Cheats {
/// Finds the declared cheats of the game's main module and of every "Tarvo" module. The module list is built on the
/// first scan and kept for the rest of the run: modules registered later are never scanned. Never logs.
class Methods {
public:
	/// Every declared cheat of the module list in module, type and operation order, without de-duplication; with
	/// onlyWithoutParameters, those taking a parameter are left out.
	[[nodiscard]] static std::vector<MethodCall> GetMethods(bool onlyWithoutParameters);
	/// The declared static operations of one module whose type's full name begins with none of namespacesToExclude
	/// (nested types included); empty, silently, for a module that is not loaded.
	[[nodiscard]] static std::vector<Engine::Reflection::StaticOperation>
	GetMethodsWithAssembly(std::string_view assemblyName, std::span<const std::string> namespacesToExclude);
	/// Appends one MethodCall per operation, in order.
	static void AddMethods(std::vector<MethodCall>& methods,
	                       std::span<const Engine::Reflection::StaticOperation> operations);

	/// Forgets the module list, so the next scan builds it again; for tests.
	static void ResetForTests();

private:
	static inline std::vector<std::string> m_Assemblies;
	static inline const std::vector<std::string> m_NamespacesToExclude{
	    "Quennel.GameTemplate", "Tarvo.Templates.Core.Snippets", "Tarvo.Templates.Level.Snippets"};
};
} // namespace Tarvo::Cheats
