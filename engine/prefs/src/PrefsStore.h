#pragma once

#include "PrefsSqlite.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {
struct TextHash {
	using is_transparent = void;
	std::size_t operator()(const std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// One open preference file and the in-memory view of its rows. Not thread-safe: PreferenceStore serialises calls.
class PrefsStore {
public:
	/// Opens (or creates) the file; one that cannot be opened or is damaged is rescued into a fresh one and moved
	/// aside. When no file can be used at all the store keeps values in memory only.
	explicit PrefsStore(std::filesystem::path file);

	[[nodiscard]] const std::string* Find(std::string_view key) const;
	void Set(std::string_view key, std::string_view value);
	void Delete(std::string_view key);
	void DeleteAll();
	/// Writes what is pending, then through to the disk itself; true when every value is on disk.
	bool Flush();

private:
	enum class OpenResult { Opened, Damaged, Unavailable };

	OpenResult TryOpen(Detail::PrefsRows& rows, std::string& problem);
	OpenResult ReadRows(Detail::PrefsRows& rows, std::string& problem);
	OpenResult Rescue(const std::string& damage, Detail::PrefsRows& rows);
	void Close();
	/// Commits every pending change in one transaction; on refusal they stay pending. True when none is left.
	bool WritePending();
	bool Step(sqlite3_stmt* statement);

	std::filesystem::path m_File;
	std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> m_Values;
	// Changes not yet committed, by key; nullopt deletes. A pending delete-all goes before them.
	std::map<std::string, std::optional<std::string>, std::less<>> m_Pending;
	bool m_PendingDeleteAll = false;
	Detail::Database m_Database;
	Detail::Statement m_Upsert;
	Detail::Statement m_Delete;
	Detail::Statement m_DeleteAll;
};
} // namespace Engine
