#pragma once

#include <cstddef>

namespace Engine::Detail {
/// Resets every token that lies in the size bytes from begin: the members of a destroyed object.
void EndSubscriptionsWithin(const void* begin, std::size_t size);
/// The size of the allocation that holds object, 0 when it was not made by new.
[[nodiscard]] std::size_t AllocationSize(const void* object);
} // namespace Engine::Detail
