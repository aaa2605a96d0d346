#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Detail {
struct DatabaseCloser {
	void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct StatementFinalizer {
	void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
using PrefsRows = std::vector<std::pair<std::string, std::string>>;

/// The one table of a preference file; a rescued file is made with the same statement.
inline constexpr const char* CREATE_PREFS_TABLE =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

Statement Prepare(sqlite3* database, const char* sql);
/// False when text is too large for SQLite; empty text binds as empty text, not NULL.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string ColumnText(sqlite3_stmt* statement, int column);
/// Opens file for reading and writing (created when create is set); null with problem filled when it cannot.
Database OpenDatabase(const std::filesystem::path& file, bool create, std::string& problem);
} // namespace Engine::Detail
