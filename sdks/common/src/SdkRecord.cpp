/*
 * Keeps one append-only file of JSON lines for each SDK name under the persistent data folder.
 * Write stamps an entry with the frame number and appends it, and ReadAll parses the lines back in
 * file order. No file stays open between calls, so a reader sees what was written so far.
 */
#include "sdks/common/SdkRecord.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <fstream>
#include <set>
#include <string>

namespace Sdks::Common {
Engine::Json JsonObject(const std::initializer_list<std::pair<std::string_view, Engine::Json>> members) {
	Engine::Json object = Engine::Json::MakeObject();
	for (const auto& [key, value] : members) {
		object.Set(key, value);
	}
	return object;
}

std::filesystem::path SdkRecord::PathOf(const std::string_view sdkName) {
	return std::filesystem::path(Engine::Application::PersistentDataPath()) / "sdk" / (std::string(sdkName) + ".jsonl");
}

void SdkRecord::Write(const std::string_view sdkName, Engine::Json entry) {
	entry.Set("frame", Engine::Time::FrameCount());
	const std::filesystem::path path = PathOf(sdkName);
	std::error_code error;
	// The error is ignored here because a missing folder makes the stream below fail, which is
	// where failures are reported.
	std::filesystem::create_directories(path.parent_path(), error);
	// Binary mode keeps '\n' a single byte on Windows too.
	std::ofstream file(path, std::ios::app | std::ios::binary);
	file << entry.Dump() << '\n';
	if (!file) {
		// Recording is a window on the stand-in, not its behaviour: a full disk must not stop the game.
		static std::set<std::string> reported;
		// insert reports true only for a path not seen before, which limits the warning to one for
		// each file.
		if (reported.insert(path.string()).second) {
			Engine::Log::Write(Engine::LogType::Warning, "[Sdks] Cannot write the record file " + path.string());
		}
	}
}

std::vector<Engine::Json> SdkRecord::ReadAll(const std::string_view sdkName) {
	std::vector<Engine::Json> entries;
	std::ifstream file(PathOf(sdkName), std::ios::binary);
	std::string line;
	while (std::getline(file, line)) {
		if (std::optional<Engine::Json> entry = Engine::Json::Parse(line)) {
			entries.push_back(std::move(*entry));
		}
	}
	return entries;
}

void SdkRecord::Clear(const std::string_view sdkName) {
	// With an error_code, a failed removal does not throw.
	std::error_code error;
	std::filesystem::remove(PathOf(sdkName), error);
}
} // namespace Sdks::Common
