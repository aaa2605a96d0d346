#pragma once

#include "foundations/serializable_dictionaries/SerializableDictionaryV1.h"
#include "foundations/serializable_dictionaries/SerializableDictionaryV2.h"

#include "foundations/core/Debug.h"

#include "engine/json/Json.h"
#include "engine/render/Sprite.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarvo::SerializableDictionaries {
/// Reads tables of both generations from a data asset's JSON as the asset serialiser would fill them, then runs the
/// after-load hook, so the table is live afterwards. V1 reads {"keys": [...], "values": [...]}, V2 reads
/// {"list": [{"Key": k, "Value": v}, ...]}. Text, bool, 32-bit integer and float elements are JSON values of that
/// type, sprites their resource names (null for none), and any other type T an object read by
/// `static void FromJson(const Engine::Json&, T&)`. Elements of another type drop their pair with one warning per
/// table; a missing or malformed table loads empty.
class DictionaryJson {
public:
	template <typename K, typename V>
	static void Read(const Engine::Json& json, V1::SerializableDictionary<K, V>& table, std::string_view name);
	template <typename K, typename V>
	static void Read(const Engine::Json& json, V2::SerializableDictionary<K, V>& table, std::string_view name);

	/// One stored element; false, leaving value alone, when the JSON value has another type.
	template <typename T> [[nodiscard]] static bool ReadElement(const Engine::Json& json, T& value);

private:
	static void WarnDropped(std::string_view name, int dropped) {
		Debug::LogWarningCat("[SerializableDictionary] ", name, ": ", dropped,
		                     dropped == 1 ? " stored pair" : " stored pairs", " of another type dropped");
	}
	[[nodiscard]] static const Engine::Json* Array(const Engine::Json& json, std::string_view member,
	                                               std::string_view name) {
		const Engine::Json* found = json.Find(member);
		if (found != nullptr && found->IsArray()) {
			return found;
		}
		Debug::LogWarningCat("[SerializableDictionary] ", name, ": no \"", member, "\" array, loaded empty");
		return nullptr;
	}
};

template <typename T> bool DictionaryJson::ReadElement(const Engine::Json& json, T& value) {
	if constexpr (std::same_as<T, std::string>) {
		if (!json.IsString()) {
			return false;
		}
		value = json.AsString();
	} else if constexpr (std::same_as<T, bool>) {
		if (!json.IsBool()) {
			return false;
		}
		value = json.AsBool();
	} else if constexpr (std::same_as<T, std::int32_t>) {
		const std::int64_t whole = json.AsInt64(std::numeric_limits<std::int64_t>::min());
		if (!json.IsInteger() || whole < std::numeric_limits<std::int32_t>::min() ||
		    whole > std::numeric_limits<std::int32_t>::max()) {
			return false;
		}
		value = static_cast<std::int32_t>(whole);
	} else if constexpr (std::same_as<T, float>) {
		if (!json.IsNumber()) {
			return false;
		}
		value = json.AsFloat();
	} else if constexpr (std::same_as<T, std::shared_ptr<Engine::Sprite>>) {
		if (!json.IsNull() && !json.IsString()) {
			return false;
		}
		value = json.IsNull() ? nullptr : Engine::Sprite::Load(json.AsString());
	} else {
		static_assert(
		    requires(const Engine::Json& from, T& into) { T::FromJson(from, into); },
		    "a table element needs static void FromJson(const Engine::Json&, T&)");
		if (!json.IsObject()) {
			return false;
		}
		T::FromJson(json, value);
	}
	return true;
}

template <typename K, typename V>
void DictionaryJson::Read(const Engine::Json& json, V1::SerializableDictionary<K, V>& table,
                          const std::string_view name) {
	table.keys.emplace();
	table.values.emplace();
	const Engine::Json* keys = Array(json, "keys", name);
	const Engine::Json* values = keys != nullptr ? Array(json, "values", name) : nullptr;
	if (values != nullptr) {
		int dropped = 0;
		for (std::size_t i = 0; i < keys->Size(); ++i) {
			K key{};
			V value{};
			if (!ReadElement((*keys)[i], key) || (i < values->Size() && !ReadElement((*values)[i], value))) {
				++dropped;
				continue;
			}
			table.keys->push_back(std::move(key));
			// A key past the last value stays unpaired: the after-load hook reports and drops it.
			if (i < values->Size()) {
				table.values->push_back(std::move(value));
			}
		}
		if (dropped > 0) {
			WarnDropped(name, dropped);
		}
	}
	table.OnAfterLoad();
}

template <typename K, typename V>
void DictionaryJson::Read(const Engine::Json& json, V2::SerializableDictionary<K, V>& table,
                          const std::string_view name) {
	table.list.clear();
	if (const Engine::Json* rows = Array(json, "list", name)) {
		int dropped = 0;
		for (const Engine::Json& row : rows->Elements()) {
			typename V2::SerializableDictionary<K, V>::KeyValuePair pair;
			const Engine::Json* key = row.Find("Key");
			const Engine::Json* value = row.Find("Value");
			if (key == nullptr || value == nullptr || !ReadElement(*key, pair.Key) ||
			    !ReadElement(*value, pair.Value)) {
				++dropped;
				continue;
			}
			table.list.push_back(std::move(pair));
		}
		if (dropped > 0) {
			WarnDropped(name, dropped);
		}
	}
	table.OnAfterLoad();
}
} // namespace Tarvo::SerializableDictionaries
