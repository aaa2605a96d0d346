#pragma once

#include "foundations/csv/CSVEntry.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarvo::CSV {
/// The value of a named line or column; a missing name raises std::out_of_range naming it.
template <typename Value>
const Value& FindKey(const std::unordered_map<std::string, Value>& map, const std::string_view key) {
	const auto found = map.find(std::string(key));
	if (found == map.end()) {
		throw std::out_of_range("The given key '" + std::string(key) + "' was not present in the dictionary.");
	}
	return found->second;
}

/// Adds a named line; a name already there raises std::invalid_argument, as a map's Add does.
template <typename Value>
void AddKey(std::unordered_map<std::string, Value>& map, const std::string& key, Value value) {
	if (!map.emplace(key, std::move(value)).second) {
		throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
	}
}

/// The texts of a line's cells from position first on.
inline std::vector<std::string> CellTexts(const std::span<const CSVEntry> line, const size_t first) {
	std::vector<std::string> texts;
	for (size_t i = first; i < line.size(); ++i) {
		texts.emplace_back(line[i].StringValue());
	}
	return texts;
}
} // namespace Tarvo::CSV
