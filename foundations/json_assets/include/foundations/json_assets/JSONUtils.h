#pragma once

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <optional>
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
	/// The record read from the text resource at path; none when the resource is missing or isResourcePath is false.
	/// Malformed text raises std::invalid_argument as ParseText does.
	template <JsonRecord T>
	[[nodiscard]] static std::optional<T> ParseAsset(const std::string_view path, const bool isResourcePath = true) {
		if (!isResourcePath) {
			return std::nullopt;
		}
		const std::optional<std::string> text = Engine::Resources::LoadText(path);
		if (!text) {
			return std::nullopt;
		}
		return ParseText<T>(*text);
	}
	/// Writes the record's JSON text (indented when prettyPrint) to path, creating its folder and replacing any
	/// file there; a file-system failure raises std::runtime_error.
	template <JsonRecord T>
	static void Serialize(const T& manifest, const std::filesystem::path& path, const bool prettyPrint) {
		WriteText(manifest.ToJson().Dump(prettyPrint ? 4 : -1), path);
	}

private:
	static void WriteText(const std::string& text, const std::filesystem::path& path);
};
} // namespace Tarvo::JSONAssets
