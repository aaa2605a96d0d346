/*
 * Wraps the SQLite C calls shared by the preference code, handing connections and statements back
 * in owning pointers and reporting failure as null or false.
 */
#include "PrefsSqlite.h"

#include <climits>

namespace Engine::Detail {
Statement Prepare(sqlite3* database, const char* sql) {
	sqlite3_stmt* statement = nullptr;
	sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
	return Statement(statement);
}

bool BindText(sqlite3_stmt* statement, const int index, const std::string_view text) {
	if (text.size() > static_cast<std::size_t>(INT_MAX)) {
		return false;
	}
	// SQLite reads a null pointer as SQL NULL, so empty text must still point somewhere.
	const char* data = text.empty() ? "" : text.data();
	// SQLITE_STATIC lets SQLite keep the pointer without copying, so text must stay alive and
	// unchanged until the statement has run or its bindings are cleared.
	return sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* statement, const int column) {
	const unsigned char* text = sqlite3_column_text(statement, column);
	const int size = sqlite3_column_bytes(statement, column);
	return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
	                       : std::string();
}

Database OpenDatabase(const std::filesystem::path& file, const bool create, std::string& problem) {
	sqlite3* opened = nullptr;
	const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
	const int code = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
	// SQLite can hand back a handle even when opening fails. Owning it before the check means it
	// is closed then too, after its message is copied.
	Database database(opened);
	if (code != SQLITE_OK) {
		problem = opened != nullptr ? sqlite3_errmsg(opened) : sqlite3_errstr(code);
		database.reset();
	}
	return database;
}
} // namespace Engine::Detail
