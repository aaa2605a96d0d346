#pragma once

#include <cstdint>
#include <string>
#include <typeindex>

namespace Engine::Reflection {
/// A value of any enumeration, as operations that take the values of several enumerations see it: its enumeration,
/// its underlying number and its name, which is the member's name or, when no member has that number, the number's
/// decimal digits.
struct EnumeratedValue {
	std::type_index Type = typeid(void);
	std::int64_t Number = 0;
	std::string Name;
	bool operator==(const EnumeratedValue&) const = default;
};
} // namespace Engine::Reflection
