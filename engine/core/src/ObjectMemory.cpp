#include "SubscriptionRegistry.h"
#include "engine/core/Object.h"

#include <mutex>
#include <new>
#include <unordered_map>

namespace Engine {
namespace {
// The size of every object made by new, so the tokens among its members can be found when it is destroyed.
struct Allocations {
	std::mutex Mutex;
	std::unordered_map<const void*, std::size_t> Sizes;
};

Allocations& Table() {
	// Never destroyed: objects held by other statics may be freed after it would be.
	static Allocations& table = *new Allocations;
	return table;
}

void* Remember(void* memory, const std::size_t size) {
	Allocations& table = Table();
	const std::lock_guard lock(table.Mutex);
	table.Sizes[memory] = size;
	return memory;
}
void Forget(void* memory) {
	Allocations& table = Table();
	const std::lock_guard lock(table.Mutex);
	table.Sizes.erase(memory);
}
} // namespace

void* Object::operator new(const std::size_t size) {
	return Remember(::operator new(size), size);
}
void* Object::operator new(const std::size_t size, const std::align_val_t alignment) {
	return Remember(::operator new(size, alignment), size);
}
void Object::operator delete(void* memory) noexcept {
	Forget(memory);
	::operator delete(memory);
}
void Object::operator delete(void* memory, const std::align_val_t alignment) noexcept {
	Forget(memory);
	::operator delete(memory, alignment);
}

std::size_t Detail::AllocationSize(const void* object) {
	Allocations& table = Table();
	const std::lock_guard lock(table.Mutex);
	const auto found = table.Sizes.find(object);
	return found != table.Sizes.end() ? found->second : 0;
}
} // namespace Engine
