#pragma once

#include "foundations/serializable_dictionaries/DictionaryErrors.h"

#include "engine/serialization/IStoreHooks.h"

#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarvo::SerializableDictionaries::V2 {
/// A keyed table stored as an ordered list of rows, with the live map and each key's row position beside it. After a
/// load the first row of a repeated or null key wins and keyCollision is set; the extra rows are kept. Removing a key
/// removes every row of it, so nothing removed comes back at the next load.
template <typename TKey, typename TValue> class SerializableDictionary : public Engine::IStoreHooks {
public:
	struct KeyValuePair {
		TKey Key{};
		TValue Value{};
	};
	using Pair = std::pair<TKey, TValue>;

	/// The rows, stored by the asset serialiser.
	std::vector<KeyValuePair> list;
	/// Set by the last load when a row held a null or repeated key; nothing at run time reads it.
	bool keyCollision = false;

	/// Settable; no operation consults it.
	bool IsReadOnly = false;

	void OnBeforeStore() override {}
	/// Rebuilds the map and the row positions from the rows, in order.
	void OnAfterLoad() override {
		dict.clear();
		indexByKey.clear();
		keyCollision = false;
		for (size_t i = 0; i < list.size(); ++i) {
			const KeyValuePair& row = list[i];
			if (IsNullKey(row.Key) || dict.contains(row.Key)) {
				keyCollision = true;
				continue;
			}
			dict.emplace(row.Key, row.Value);
			indexByKey.emplace(row.Key, static_cast<int>(i));
		}
	}

	/// A missing key raises std::out_of_range.
	[[nodiscard]] const TValue& operator[](const TKey& key) const {
		const auto found = dict.find(key);
		if (found == dict.end()) {
			DictionaryErrors::KeyNotFound();
		}
		return found->second;
	}
	/// Inserts or overwrites; the key's row is replaced in place, a new key appends a row.
	void Set(const TKey& key, const TValue& value) {
		dict[key] = value;
		const auto position = indexByKey.find(key);
		if (position != indexByKey.end()) {
			list[static_cast<size_t>(position->second)] = {key, value};
			return;
		}
		AppendRow(key, value);
	}
	/// An existing key raises std::invalid_argument and changes nothing; otherwise appends a row.
	void Add(const TKey& key, const TValue& value) {
		if (!dict.emplace(key, value).second) {
			DictionaryErrors::DuplicateKey();
		}
		AppendRow(key, value);
	}
	void Add(const Pair& pair) { Add(pair.first, pair.second); }
	/// Removes the key and every row of it; linear in the rows.
	bool Remove(const TKey& key) {
		if (dict.erase(key) == 0) {
			return false;
		}
		std::erase_if(list, [&key](const KeyValuePair& row) { return row.Key == key; });
		// Only first rows are recorded, and a key's recorded row is its first: the rescan finds the same rows.
		indexByKey.clear();
		for (size_t i = 0; i < list.size(); ++i) {
			if (dict.contains(list[i].Key)) {
				indexByKey.emplace(list[i].Key, static_cast<int>(i));
			}
		}
		return true;
	}
	/// Only when the key holds that value.
	bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
	[[nodiscard]] bool Contains(const Pair& pair) const {
		const auto found = dict.find(pair.first);
		return found != dict.end() && found->second == pair.second;
	}
	[[nodiscard]] bool ContainsKey(const TKey& key) const { return dict.contains(key); }
	[[nodiscard]] bool TryGetValue(const TKey& key, TValue& value) const {
		const auto found = dict.find(key);
		if (found == dict.end()) {
			return false;
		}
		value = found->second;
		return true;
	}
	/// Entries of the map: fewer than the rows while keyCollision holds.
	[[nodiscard]] int Count() const { return static_cast<int>(dict.size()); }
	/// Clears the map and the rows; keyCollision keeps its value until the next load.
	void Clear() {
		dict.clear();
		list.clear();
		indexByKey.clear();
	}
	/// Writes the pairs from index on, in the map's order. A null array or a short one raises std::invalid_argument,
	/// a negative index std::out_of_range.
	void CopyTo(std::vector<Pair>* array, const int index) const {
		if (array == nullptr) {
			throw std::invalid_argument("The array cannot be null.");
		}
		if (index < 0) {
			throw std::out_of_range("The starting array index cannot be negative.");
		}
		if (static_cast<int64_t>(array->size()) - index < static_cast<int64_t>(dict.size())) {
			throw std::invalid_argument("The destination array has fewer elements than the collection.");
		}
		size_t at = static_cast<size_t>(index);
		for (const auto& [key, value] : dict) {
			(*array)[at++] = {key, value};
		}
	}
	[[nodiscard]] auto Keys() const { return std::views::keys(dict); }
	[[nodiscard]] auto Values() const { return std::views::values(dict); }
	/// The map's pairs, not the rows.
	[[nodiscard]] auto begin() const { return dict.begin(); }
	[[nodiscard]] auto end() const { return dict.end(); }

private:
	std::unordered_map<TKey, int> indexByKey;
	std::unordered_map<TKey, TValue> dict;

	static bool IsNullKey(const TKey& key) {
		if constexpr (std::is_pointer_v<TKey>) {
			return key == nullptr;
		} else {
			(void)key;
			return false;
		}
	}
	void AppendRow(const TKey& key, const TValue& value) {
		list.push_back({key, value});
		indexByKey[key] = static_cast<int>(list.size()) - 1;
	}
};
} // namespace Tarvo::SerializableDictionaries::V2
