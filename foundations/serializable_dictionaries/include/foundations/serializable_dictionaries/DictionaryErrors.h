#pragma once

#include <stdexcept>

namespace Tarvo::SerializableDictionaries {
/// The errors both dictionary generations raise, with the texts of a standard map.
class DictionaryErrors {
public:
	[[noreturn]] static void KeyNotFound() {
		throw std::out_of_range("The given key was not present in the dictionary.");
	}
	[[noreturn]] static void DuplicateKey() {
		throw std::invalid_argument("An item with the same key has already been added.");
	}
	[[noreturn]] static void NoMap() {
		throw std::logic_error("Object reference not set to an instance of an object.");
	}
};
} // namespace Tarvo::SerializableDictionaries
