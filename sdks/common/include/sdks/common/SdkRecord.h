#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace Sdks::Common {
/// An object with the members in the order given.
[[nodiscard]] Engine::Json JsonObject(std::initializer_list<std::pair<std::string_view, Engine::Json>> members);

/// What reached an SDK stand-in, one JSON object a line, in <persistent data>/sdk/<sdk name>.jsonl, so a player, a
/// test or a script can see it. Main thread only.
class SdkRecord {
public:
	/// Appends entry with the current frame number added as "frame"; a file that cannot be written logs once.
	static void Write(std::string_view sdkName, Engine::Json entry);
	[[nodiscard]] static std::filesystem::path PathOf(std::string_view sdkName);
	/// Every entry of the SDK's file, oldest first; lines that do not parse are skipped.
	[[nodiscard]] static std::vector<Engine::Json> ReadAll(std::string_view sdkName);
	/// Removes the SDK's file, so a fresh run or test starts empty.
	static void Clear(std::string_view sdkName);
};
} // namespace Sdks::Common
