#pragma once

#include "foundations/serializable_dictionaries/DictionaryErrors.h"

#include "foundations/core/Debug.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/serialization/IStoreHooks.h"

#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarvo::SerializableDictionaries::V1 {
/// A keyed table the asset serialiser can store: the live map becomes two parallel arrays just before a store and a
/// map again right after a load, the last of a repeated key winning. Stored through one named subclass per pairing;
/// make one with New<T>(). Until it has a map (plain construction) every operation that reads the map raises
/// std::logic_error.
template <typename K, typename V> class SerializableDictionary : public Engine::IStoreHooks {
public:
	using Map = std::unordered_map<K, V>;
	using Pair = std::pair<K, V>;

	/// Stored by the asset serialiser: written by OnBeforeStore, dropped by OnAfterLoad.
	std::optional<std::vector<K>> keys;
	std::optional<std::vector<V>> values;

	/// A subclass with a parameterless constructor, with an empty map.
	template <typename T> [[nodiscard]] static std::unique_ptr<T> New() {
		std::unique_ptr<T> created = std::make_unique<T>();
		created->dictionary.emplace();
		return created;
	}

	/// With no map: logs "Null dictionary, creating new one to avoid errors" and gives it an empty one, arrays left
	/// alone. Otherwise replaces both arrays by the map's pairs in its enumeration order.
	void OnBeforeStore() override {
		if (!dictionary) {
			Debug::LogError("Null dictionary, creating new one to avoid errors");
			dictionary.emplace();
			return;
		}
		keys.emplace();
		values.emplace();
		keys->reserve(dictionary->size());
		values->reserve(dictionary->size());
		for (const auto& [key, value] : *dictionary) {
			keys->push_back(key);
			values->push_back(value);
		}
	}
	/// Builds the map from the arrays, the last of a repeated key winning, then drops both arrays. Stored arrays of
	/// different lengths are paired up to the shorter one and logged, so damaged data still loads.
	void OnAfterLoad() override {
		const size_t keyCount = keys ? keys->size() : 0;
		const size_t valueCount = values ? values->size() : 0;
		if (valueCount < keyCount) {
			Debug::LogErrorCat("[SerializableDictionary] ", keyCount, " keys but ", valueCount,
			                   " values stored; extra keys dropped");
		}
		Map loaded;
		loaded.reserve(keyCount);
		for (size_t i = 0; i < keyCount && i < valueCount; ++i) {
			loaded[(*keys)[i]] = (*values)[i];
		}
		dictionary = std::move(loaded);
		keys.reset();
		values.reset();
	}

	/// A missing key raises std::out_of_range.
	[[nodiscard]] const V& operator[](const K& key) const {
		const auto found = LiveMap().find(key);
		if (found == LiveMap().end()) {
			DictionaryErrors::KeyNotFound();
		}
		return found->second;
	}
	/// Inserts or overwrites.
	void Set(const K& key, V value) { LiveMap()[key] = std::move(value); }
	/// An existing key raises std::invalid_argument and changes nothing.
	void Add(const K& key, V value) {
		if (!LiveMap().emplace(key, std::move(value)).second) {
			DictionaryErrors::DuplicateKey();
		}
	}
	void Add(const Pair& pair) { Add(pair.first, pair.second); }
	bool Remove(const K& key) { return LiveMap().erase(key) > 0; }
	/// Removes by the pair's key alone, whatever its value.
	bool Remove(const Pair& pair) { return Remove(pair.first); }
	[[nodiscard]] bool ContainsKey(const K& key) const { return LiveMap().contains(key); }
	/// Tests the key alone; the value is not compared.
	[[nodiscard]] bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }
	[[nodiscard]] bool TryGetValue(const K& key, V& value) const {
		const auto found = LiveMap().find(key);
		if (found == LiveMap().end()) {
			return false;
		}
		value = found->second;
		return true;
	}
	[[nodiscard]] int Count() const { return static_cast<int>(LiveMap().size()); }
	[[nodiscard]] bool IsReadOnly() const { return false; }
	void Clear() { LiveMap().clear(); }
	/// Unsupported: always raises std::logic_error.
	void CopyTo(std::vector<Pair>* /*array*/, int /*index*/) const {
		throw std::logic_error("The method or operation is not implemented.");
	}
	/// Live views of the map's keys and values.
	[[nodiscard]] auto Keys() const { return std::views::keys(LiveMap()); }
	[[nodiscard]] auto Values() const { return std::views::values(LiveMap()); }
	[[nodiscard]] auto begin() const { return LiveMap().begin(); }
	[[nodiscard]] auto end() const { return LiveMap().end(); }
	/// The live map itself, or null while there is none.
	[[nodiscard]] Map* AsDictionary() { return dictionary ? &*dictionary : nullptr; }

protected:
	SerializableDictionary() = default;

private:
	std::optional<Map> dictionary;

	[[nodiscard]] Map& LiveMap() {
		if (!dictionary) {
			DictionaryErrors::NoMap();
		}
		return *dictionary;
	}
	[[nodiscard]] const Map& LiveMap() const {
		if (!dictionary) {
			DictionaryErrors::NoMap();
		}
		return *dictionary;
	}
};

/// The named tables of the framework; each only opens the base for storing.
class StringBoolDictionary final : public SerializableDictionary<std::string, bool> {};
class StringIntDictionary final : public SerializableDictionary<std::string, int32_t> {};
class StringFloatDictionary final : public SerializableDictionary<std::string, float> {};
class StringStringDictionary final : public SerializableDictionary<std::string, std::string> {};
/// Sprites as Sprite::Load hands them out; a sprite is named by its resource name, so a stored table refers to the
/// same sprites by name.
class StringSpriteDictionary final : public SerializableDictionary<std::string, std::shared_ptr<Engine::Sprite>> {};
/// Sound clips, stored by resource name as the sprite table stores its sprites.
class StringAudioDictionary final : public SerializableDictionary<std::string, std::shared_ptr<Engine::AudioClip>> {};
class StringGradientDictionary final : public SerializableDictionary<std::string, Engine::Gradient> {};
} // namespace Tarvo::SerializableDictionaries::V1
