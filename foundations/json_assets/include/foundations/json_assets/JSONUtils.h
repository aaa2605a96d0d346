#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvo::JSONAssets {
/// A record the JSON helpers can read and write: it fills its fields from the members of the same names (missing
/// ones keep their defaults) and writes them back as an object.
template <typename T>
concept JsonRecord = requires(T record, const T constRecord, const Engine::Json& json) {
	record.FromJson(json);
	{ constRecord.ToJson() } -> std::same_as<Engine::Json>;
};

/// Reads JSON text into records and writes records to JSON files.
class JSONUtils {
public:
	/// A new record filled from the text; malformed text raises std::invalid_argument with the reader's reason.
	template <JsonRecord T> [[nodiscard]] static T ParseText(const std::string_view text) {
		std::string error;
		const std::optional<Engine::Json> json = Engine::Json::Parse(text, &error);
		if (!json) {
			throw std::invalid_argument(error);
		}
		T record{};
		record.FromJson(*json);
		return record;
	}
	/// Writes the record's JSON text (indented when prettyPrint) to path, creating its folder and replacing any
	/// file there; a file-system failure raises std::runtime_error.
	template <JsonRecord T> static void Serialize(const T& manifest, const std::filesystem::path& path, const bool prettyPrint) {
		WriteText(manifest.ToJson().Dump(prettyPrint ? 4 : -1), path);
	}

private:
	static void WriteText(const std::string& text, const std::filesystem::path& path);
};
}
