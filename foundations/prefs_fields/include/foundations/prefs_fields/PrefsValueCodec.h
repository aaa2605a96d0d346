#pragma once

#include "engine/serialization/Decimal.h"
#include "engine/serialization/NrbfValue.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarvo::PrefsFields {
/// The stored names of an enumeration, which every stored value of it carries: specialise it for each enumeration a
/// field keeps, with AssemblyName (the declaring library's full name) and TypeName (the full type name, a nested type
/// joined to its outer type by "+").
template <typename E> struct EnumStorageName;

/// Turns a field's value into the stored object and back; reading an object of another type raises
/// std::invalid_argument "Specified cast is not valid.".
template <typename T> struct PrefsValueCodec {
	static Engine::NrbfValue ToStored(const T& value) {
		if constexpr (std::is_enum_v<T>) {
			return Engine::NrbfEnum{std::string(EnumStorageName<T>::AssemblyName),
			                        std::string(EnumStorageName<T>::TypeName), static_cast<int32_t>(value)};
		} else {
			return value;
		}
	}
	static T FromStored(const Engine::NrbfValue& stored) {
		if constexpr (std::is_enum_v<T>) {
			const Engine::NrbfEnum* enumeration = std::get_if<Engine::NrbfEnum>(&stored);
			// A type is named by its module and its name together: the same name in another module is another type.
			if (enumeration == nullptr || enumeration->TypeName != EnumStorageName<T>::TypeName ||
			    enumeration->AssemblyName != EnumStorageName<T>::AssemblyName) {
				CastError();
			}
			return static_cast<T>(enumeration->Value);
		} else {
			const T* value = std::get_if<T>(&stored);
			if (value == nullptr) {
				CastError();
			}
			return *value;
		}
	}
	[[noreturn]] static void CastError() { throw std::invalid_argument("Specified cast is not valid."); }
};
} // namespace Tarvo::PrefsFields
