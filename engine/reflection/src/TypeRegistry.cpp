/*
 * Holds one entry per announced type and runs each entry's initialiser at most once. Queries
 * compare against the list of assignable types given at registration. A sweep first collects the
 * matching types and then looks each one up again by its type index, so initialisers may add
 * entries meanwhile.
 */
#include "engine/reflection/TypeRegistry.h"

#include <algorithm>

namespace Engine::Reflection {
namespace {
struct Entry {
	std::type_index Type;
	std::string Name;
	// Only what the registration listed counts: a base of a base that was left out is not found
	// through this type.
	std::vector<std::type_index> AssignableTo;
	TypeRegistry::Initialiser Initialiser = nullptr;
	bool Initialised = false;
};

// Built on first use: registrars run during static initialisation, in no order we control.
std::vector<Entry>& Entries() {
	static std::vector<Entry> entries;
	return entries;
}

Entry* Find(const std::type_index type) {
	std::vector<Entry>& entries = Entries();
	const auto found = std::find_if(entries.begin(), entries.end(), [type](const Entry& e) { return e.Type == type; });
	// The pointer goes into the vector, so it holds only until the next entry is added.
	return found != entries.end() ? &*found : nullptr;
}
} // namespace

void TypeRegistry::Add(const std::type_index type, const std::string_view name,
                       std::vector<std::type_index> assignableTo, const Initialiser initialiser) {
	if (Find(type) != nullptr) {
		return;
	}
	Entries().push_back({type, std::string(name), std::move(assignableTo), initialiser, false});
}

std::vector<std::type_index> TypeRegistry::GetAllInheritedTypes(const std::type_index type) {
	std::vector<std::type_index> types;
	for (const Entry& entry : Entries()) {
		if (std::find(entry.AssignableTo.begin(), entry.AssignableTo.end(), type) != entry.AssignableTo.end()) {
			types.push_back(entry.Type);
		}
	}
	return types;
}

void TypeRegistry::CallStaticConstructor(const std::type_index type) {
	Entry* entry = Find(type);
	if (entry == nullptr || entry->Initialised || entry->Initialiser == nullptr) {
		return;
	}
	// Marked first: the initialiser may register types (moving the entries) or reach this type again.
	entry->Initialised = true;
	// Copied out so that nothing reads the entry once the initialiser runs, since by then it may
	// have moved.
	const Initialiser initialiser = entry->Initialiser;
	initialiser();
}

void TypeRegistry::CallStaticConstructorOfInheritedTypes(const std::type_index type) {
	// The loop walks a finished list of type indexes, not the entries, so growth of the registry
	// cannot invalidate it.
	for (const std::type_index& inherited : GetAllInheritedTypes(type)) {
		CallStaticConstructor(inherited);
	}
}

std::string TypeRegistry::NameOf(const std::type_index type) {
	const Entry* entry = Find(type);
	return entry != nullptr ? entry->Name : std::string();
}
} // namespace Engine::Reflection
