#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
struct DatabaseCloser {
	void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct StatementFinalizer {
	void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct TextHash {
	using is_transparent = void;
	std::size_t operator()(const std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// One open preference file and the in-memory view of its rows. Not thread-safe: PreferenceStore serialises calls.
class PrefsStore {
public:
	/// Opens (or creates) the file; a damaged one is moved aside and a fresh one made. When no file can be used at
	/// all the store keeps values in memory only.
	explicit PrefsStore(std::filesystem::path file);

	[[nodiscard]] const std::string* Find(std::string_view key) const;
	void Set(std::string_view key, std::string_view value);
	void Delete(std::string_view key);
	void DeleteAll();
	void Flush();

private:
	enum class OpenResult { Opened, Damaged, Unavailable };
	using Rows = std::vector<std::pair<std::string, std::string>>;

	OpenResult TryOpen(Rows& rows, std::string& problem);
	OpenResult ReadRows(Rows& rows, std::string& problem);
	void Close();
	void MoveDamagedFileAside(const std::string& problem);
	void WriteSalvagedRows(const Rows& rows);
	bool Execute(sqlite3_stmt* statement, std::string_view action);
	Statement Prepare(const char* sql);

	std::filesystem::path m_File;
	std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> m_Values;
	Database m_Database;
	Statement m_Upsert;
	Statement m_Delete;
	Statement m_DeleteAll;
};
} // namespace Engine
