#pragma once

#include "engine/serialization/Decimal.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {
/// An enumeration value as the binary serialiser stores it: the declaring library, the full type name (nested types
/// joined by "+") and the 32-bit value. Reading one never creates the named type.
struct NrbfEnum {
	std::string AssemblyName;
	std::string TypeName;
	int32_t Value = 0;
	friend bool operator==(const NrbfEnum&, const NrbfEnum&) = default;
};

/// The one object of a stored key or value: the kinds the binary serialiser subset knows.
using NrbfValue = std::variant<bool, int32_t, float, double, Decimal, std::string, NrbfEnum>;
} // namespace Engine
