/*
 * Turns a type's symbol into a dotted name: it demangles the symbol, then replaces "::" with ".",
 * so Engine::Detail::World becomes Engine.Detail.World. If demangling fails, the raw symbol is
 * used.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {
std::string TypeNameOf(const std::type_info& type) {
	int status = 0;
	// __cxa_demangle allocates with malloc, hence free as the deleter.
	const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
	                                                       std::free);
	const std::string_view cppName = status == 0 && demangled != nullptr ? demangled.get() : type.name();
	std::string dotted;
	dotted.reserve(cppName.size());
	for (std::size_t i = 0; i < cppName.size(); ++i) {
		if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
			dotted.push_back('.');
			++i;
		} else {
			dotted.push_back(cppName[i]);
		}
	}
	return dotted;
}
} // namespace Engine
