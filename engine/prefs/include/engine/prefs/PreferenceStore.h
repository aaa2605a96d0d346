#pragma once

#include <string>
#include <string_view>

namespace Engine {
/// The key-value preference store, kept in Application::PersistentDataPath()/prefs.sqlite and opened on first use.
/// Every set and delete is committed before it returns, so a killed process loses nothing written; Save also makes
/// it durable against power loss. Reads come from memory. A damaged file is moved aside and a fresh one used.
/// Safe from any thread.
class PreferenceStore {
public:
	[[nodiscard]] static bool HasKey(std::string_view key);
	/// The stored text, or defaultValue when the key is absent or its stored value could not be read.
	[[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
	static void SetString(std::string_view key, std::string_view value);
	static void DeleteKey(std::string_view key);
	static void DeleteAll();
	/// Writes everything committed so far through to the disk itself.
	static void Save();

	/// Closes the store; the next call opens it again from the file, at the data path of that moment.
	static void ReloadForTests();
};
} // namespace Engine
