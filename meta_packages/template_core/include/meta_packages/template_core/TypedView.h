#pragma once

#include <typeinfo>

namespace Tarvo::Templates::Core {
/// base viewed as T: nullptr when base is, std::bad_cast when base is of another type.
template <typename T, typename Base> [[nodiscard]] T* TypedView(Base* base) {
	if (base == nullptr) {
		return nullptr;
	}
	T* const typed = dynamic_cast<T*>(base);
	if (typed == nullptr) {
		throw std::bad_cast();
	}
	return typed;
}
} // namespace Tarvo::Templates::Core
