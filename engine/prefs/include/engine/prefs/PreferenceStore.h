#pragma once

#include <string>
#include <string_view>

namespace Engine {
/// The key-value preference store, kept in Application::PersistentDataPath()/prefs.sqlite and opened on first use.
/// Every set and delete is committed before it returns, so a killed process loses nothing written; Save also makes
/// it durable against power loss. Reads come from memory. A write the file refuses (its lock held by another program
/// past the busy time-out, a full disk) stays pending and is written with the next change or Save. A file that cannot
/// be opened or is damaged has its readable values rescued into a fresh one and is moved aside. Safe from any thread.
class PreferenceStore {
public:
	[[nodiscard]] static bool HasKey(std::string_view key);
	/// The stored text, or defaultValue when the key is absent or its stored value could not be read.
	[[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
	static void SetString(std::string_view key, std::string_view value);
	static void DeleteKey(std::string_view key);
	static void DeleteAll();
	/// Writes what is pending, then everything through to the disk itself; true when every value is on disk.
	static bool Save();

	/// Closes the store; the next call opens it again from the file, at the data path of that moment.
	static void ReloadForTests();
};
} // namespace Engine
