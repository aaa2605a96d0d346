/*
 * Keeps preferences in memory and mirrors changes to one SQLite table. The constructor opens and
 * checks the file, sends a damaged one through the rescue and fills m_Values from the rows read;
 * after that Find looks in memory alone. Set, Delete and DeleteAll change m_Values, note the
 * change in m_Pending or m_PendingDeleteAll and call WritePending, which commits the whole batch
 * or leaves it for a later call. Without a usable file m_Database stays null, so reads and changes
 * work in memory and nothing is written.
 */
#include "PrefsStore.h"

#include "PrefsRescue.h"
#include "engine/log/Log.h"

#include <climits>
#include <system_error>

namespace Engine {
namespace {
// Another program holding the write lock (a backup, a second instance) usually lets go within a second or two.
constexpr int BUSY_TIMEOUT_MS = 2000;

void LogError(const std::string& message) {
	Log::Write(LogType::Error, "[PreferenceStore] " + message);
}
void LogWarning(const std::string& message) {
	Log::Write(LogType::Warning, "[PreferenceStore] " + message);
}

// Whatever keeps SQLite from reading the file is damage, except trouble with the path, the disk or another program.
bool IsDamage(const int code) {
	// The low byte is the primary result code; extended codes add detail above it.
	// SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10, SQLITE_IOERR, so it does not count as
	// damage.
	switch (code & 0xff) {
	case SQLITE_CANTOPEN:
	case SQLITE_BUSY:
	case SQLITE_LOCKED:
	case SQLITE_NOMEM:
	case SQLITE_PERM:
	case SQLITE_READONLY:
	case SQLITE_FULL:
	case SQLITE_IOERR:
	case SQLITE_AUTH: return false;
	default: return true;
	}
}

// SQLite opens a 0-byte file as a valid empty database, so the loss would pass unnoticed. A
// missing file gives false and goes on to TryOpen, which creates it.
bool IsEmptyFile(const std::filesystem::path& file) {
	std::error_code error;
	return std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0;
}
} // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : m_File(std::move(file)) {
	Detail::DropUnfinishedRescue(m_File);
	Detail::PrefsRows rows;
	std::string problem;
	OpenResult result = OpenResult::Damaged;
	if (Detail::HasRescuedFile(m_File)) {
		problem = "an earlier rescue of it was cut short";
	} else if (IsEmptyFile(m_File)) {
		problem = "the file is empty";
	} else {
		result = TryOpen(rows, problem);
	}
	if (result == OpenResult::Damaged) {
		Close();
		result = Rescue(problem, rows);
	}
	if (result != OpenResult::Opened) {
		Close();
		LogError("Cannot open " + m_File.string() + " (" + problem + "); values will not be kept after this run");
	}
	// Rows may be filled even when no file could be used: if the rescued file could not be
	// written, the values read from the damaged one still serve this run.
	for (auto& [key, value] : rows) {
		m_Values.insert_or_assign(std::move(key), std::move(value));
	}
}

PrefsStore::OpenResult PrefsStore::Rescue(const std::string& damage, Detail::PrefsRows& rows) {
	std::string problem;
	// A rescued file already waiting was written whole before a kill: only the move is left to do.
	if (!Detail::HasRescuedFile(m_File)) {
		rows = Detail::ReadRescuableRows(m_File);
		if (!Detail::WriteRescuedFile(m_File, rows, problem)) {
			// The damaged file stays where it is, so the next start tries again.
			LogError("The preference file " + m_File.string() + " is damaged (" + damage + ") and its " +
			         std::to_string(rows.size()) + " readable values cannot be written elsewhere (" + problem + ")");
			return OpenResult::Unavailable;
		}
	}
	const std::optional<std::filesystem::path> aside = Detail::FinishRescue(m_File, problem);
	if (!aside) {
		LogError("The preference file " + m_File.string() + " is damaged (" + damage + ") and cannot be replaced (" +
		         problem + ")");
		return OpenResult::Unavailable;
	}
	LogError("The preference file " + m_File.string() + " is damaged (" + damage + "); it was moved to " +
	         aside->string() + " and a fresh one is used");
	// ReadRows appends, so rows left from the rescue would be counted twice. Cleared, the count
	// logged below is what the fresh file really holds.
	rows.clear();
	const OpenResult result = TryOpen(rows, problem);
	if (result == OpenResult::Opened) {
		LogWarning("Kept " + std::to_string(rows.size()) + " readable values of the damaged file");
		return result;
	}
	return OpenResult::Unavailable;
}

PrefsStore::OpenResult PrefsStore::TryOpen(Detail::PrefsRows& rows, std::string& problem) {
	sqlite3* opened = nullptr;
	const int code = sqlite3_open_v2(m_File.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
	m_Database.reset(opened);
	if (code != SQLITE_OK) {
		problem = opened != nullptr ? sqlite3_errmsg(opened) : sqlite3_errstr(code);
		return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
	}
	sqlite3* database = m_Database.get();
	sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
	// Until the file is known sound, closing must not fold the log into it: that would write the damage in.
	sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
	// Damage inside the file often shows only here, on pages no statement has touched yet.
	{
		// A sound file gives the single row "ok"; otherwise the first row describes the damage. If
		// preparing failed, checkCode is an error, so ColumnText is not reached with a null
		// statement. The block finalizes the check before the setup, as SQLite refuses to switch
		// to WAL while another statement is reading.
		const Detail::Statement check = Detail::Prepare(database, "PRAGMA quick_check");
		const int checkCode = check != nullptr ? sqlite3_step(check.get()) : sqlite3_errcode(database);
		if (checkCode != SQLITE_ROW || Detail::ColumnText(check.get(), 0) != "ok") {
			problem = checkCode == SQLITE_ROW ? Detail::ColumnText(check.get(), 0) : sqlite3_errmsg(database);
			return checkCode == SQLITE_ROW || IsDamage(checkCode) ? OpenResult::Damaged : OpenResult::Unavailable;
		}
	}
	// NORMAL in WAL mode: a commit reaches the operating system before it returns (safe from a process kill); the
	// checkpoint in Flush syncs it to the disk.
	const std::string setup =
	    std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") + Detail::CREATE_PREFS_TABLE;
	const int setupCode = sqlite3_exec(database, setup.c_str(), nullptr, nullptr, nullptr);
	if (setupCode != SQLITE_OK) {
		problem = sqlite3_errmsg(database);
		return IsDamage(setupCode) ? OpenResult::Damaged : OpenResult::Unavailable;
	}
	const OpenResult read = ReadRows(rows, problem);
	if (read != OpenResult::Opened) {
		return read;
	}
	// The check, the setup and the reading have all passed, so closing may fold the log into the
	// file again.
	sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
	m_Upsert = Detail::Prepare(
	    database,
	    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
	m_Delete = Detail::Prepare(database, "DELETE FROM prefs WHERE key = ?1");
	m_DeleteAll = Detail::Prepare(database, "DELETE FROM prefs");
	if (m_Upsert == nullptr || m_Delete == nullptr || m_DeleteAll == nullptr) {
		problem = sqlite3_errmsg(database);
		return OpenResult::Unavailable;
	}
	return OpenResult::Opened;
}

PrefsStore::OpenResult PrefsStore::ReadRows(Detail::PrefsRows& rows, std::string& problem) {
	const Detail::Statement select = Detail::Prepare(m_Database.get(), "SELECT key, value FROM prefs");
	if (select == nullptr) {
		problem = sqlite3_errmsg(m_Database.get());
		// CREATE TABLE IF NOT EXISTS accepts an existing prefs table whatever its columns. One
		// lacking key or value fails here and is rescued as damage.
		return OpenResult::Damaged;
	}
	int code = SQLITE_ROW;
	while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
		// A TEXT column turns numbers into text but stores a BLOB unchanged, so the type is
		// checked row by row.
		if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
			LogError("A stored key that is not text was ignored");
		} else if (sqlite3_column_type(select.get(), 1) != SQLITE_TEXT) {
			LogError("The stored value of " + Detail::ColumnText(select.get(), 0) + " is not text and reads as absent");
		} else {
			rows.emplace_back(Detail::ColumnText(select.get(), 0), Detail::ColumnText(select.get(), 1));
		}
	}
	if (code != SQLITE_DONE) {
		problem = sqlite3_errmsg(m_Database.get());
		return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
	}
	return OpenResult::Opened;
}

void PrefsStore::Close() {
	// Statements go before their connection, because sqlite3_close_v2 keeps a connection alive
	// until its last statement is finalized. The members are declared so that the destructor
	// follows the same order.
	m_Upsert.reset();
	m_Delete.reset();
	m_DeleteAll.reset();
	m_Database.reset();
}

bool PrefsStore::Step(sqlite3_stmt* statement) {
	const int code = sqlite3_step(statement);
	// Resetting keeps the bindings, which point straight into m_Pending. They are cleared here so
	// that none outlives the entry it points to.
	sqlite3_reset(statement);
	sqlite3_clear_bindings(statement);
	return code == SQLITE_DONE;
}

bool PrefsStore::WritePending() {
	if (m_Pending.empty() && !m_PendingDeleteAll) {
		return true;
	}
	if (m_Database == nullptr) {
		return false;
	}
	sqlite3* database = m_Database.get();
	// IMMEDIATE takes the write lock first, waiting out the busy time-out, so a refusal leaves nothing half done.
	bool written = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
	// Goes first because m_Pending then holds just the changes made after DeleteAll. Set a,
	// DeleteAll, Set b, all refused so far, leaves the flag and b, and the table ends with b
	// alone.
	if (written && m_PendingDeleteAll) {
		written = Step(m_DeleteAll.get());
	}
	for (auto it = m_Pending.begin(); written && it != m_Pending.end(); ++it) {
		const auto& [key, value] = *it;
		if (value) {
			written = Detail::BindText(m_Upsert.get(), 1, key) && Detail::BindText(m_Upsert.get(), 2, *value) &&
			          Step(m_Upsert.get());
		} else {
			written = Detail::BindText(m_Delete.get(), 1, key) && Step(m_Delete.get());
		}
	}
	written = written && sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
	if (!written) {
		// Copied before the ROLLBACK, which would replace the message. Autocommit is 0 only while
		// a transaction is open; after a refused BEGIN, or an error on which SQLite rolled back by
		// itself, there is nothing to undo.
		const std::string reason = sqlite3_errmsg(database);
		if (sqlite3_get_autocommit(database) == 0) {
			sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
		}
		const std::size_t count = m_Pending.size() + (m_PendingDeleteAll ? 1 : 0);
		LogError("Cannot write " + std::to_string(count) + " changes (" + reason +
		         "); they are kept and written with the next change or Save");
		return false;
	}
	m_Pending.clear();
	m_PendingDeleteAll = false;
	return true;
}

// The pointer leads into m_Values. Adding other keys leaves it valid, a Set of the same key
// changes the text behind it, and deleting the key ends it.
const std::string* PrefsStore::Find(const std::string_view key) const {
	const auto found = m_Values.find(key);
	return found != m_Values.end() ? &found->second : nullptr;
}

void PrefsStore::Set(const std::string_view key, const std::string_view value) {
	// Checked before anything changes: an entry too large to bind would fail its transaction each
	// time and hold back the other pending changes with it.
	if (key.size() > static_cast<std::size_t>(INT_MAX) || value.size() > static_cast<std::size_t>(INT_MAX)) {
		LogError("Cannot store " + std::string(key.substr(0, 64)) + ": key or value too large");
		return;
	}
	if (const auto found = m_Values.find(key); found != m_Values.end()) {
		found->second = value;
	} else {
		m_Values.emplace(std::string(key), std::string(value));
	}
	m_Pending.insert_or_assign(std::string(key), std::string(value));
	WritePending();
}

void PrefsStore::Delete(const std::string_view key) {
	if (const auto found = m_Values.find(key); found != m_Values.end()) {
		m_Values.erase(found);
	}
	// Noted even when m_Values lacks the key, since the file may hold a row that ReadRows skipped.
	// It also replaces a Set of this key still waiting.
	m_Pending.insert_or_assign(std::string(key), std::nullopt);
	WritePending();
}

void PrefsStore::DeleteAll() {
	m_Values.clear();
	m_Pending.clear();
	m_PendingDeleteAll = true;
	WritePending();
}

bool PrefsStore::Flush() {
	if (!WritePending() || m_Database == nullptr) {
		return false;
	}
	// A FULL checkpoint copies the whole log into the main file and syncs it. If another
	// connection stays in the way past the time-out it fails, and the values remain committed in
	// the log.
	const int code = sqlite3_wal_checkpoint_v2(m_Database.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
	if (code != SQLITE_OK) {
		LogError("Cannot write the values through to the disk: " + std::string(sqlite3_errmsg(m_Database.get())));
		return false;
	}
	return true;
}
} // namespace Engine
