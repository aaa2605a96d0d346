#pragma once

#include "game_template/save_system/BaseData.h"

#include "engine/serialization/XmlObjectSerializer.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace Quennel::SaveSystem {
/// Turns a record into the stored XML text and back.
class Serializer {
public:
	/// The record's document, laid out by its own class.
	[[nodiscard]] static std::string Serialize(BaseData& toSerialize);
	/// A new record of T read from text, not made current; nullptr when the text is not a wholly readable document
	/// of T (another record's root included).
	template <typename T>
	requires std::derived_from<T, BaseData> && std::default_initializable<T>
	[[nodiscard]] static std::unique_ptr<T> Deserialize(const std::string_view text) {
		auto record = std::make_unique<T>();
		std::string error;
		if (!Engine::XmlObjectSerializer::TryDeserialize(text, *record, error)) {
			return nullptr;
		}
		return record;
	}
};
} // namespace Quennel::SaveSystem
