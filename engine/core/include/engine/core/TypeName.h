#pragma once

#include <string>
#include <typeinfo>

namespace Engine {
/// The dotted, namespace-qualified name of a C++ type ("Tarvo::Audio::AudioManager" gives
/// "Tarvo.Audio.AudioManager"), as log lines and stored records print it.
[[nodiscard]] std::string TypeNameOf(const std::type_info& type);

/// The dotted name of T: `T::TypeName` when T declares one (a `static constexpr const char*`), else derived from its
/// C++ name.
template <typename T> [[nodiscard]] std::string TypeName() {
	if constexpr (requires { T::TypeName; }) {
		return std::string(T::TypeName);
	} else {
		return TypeNameOf(typeid(T));
	}
}
} // namespace Engine
