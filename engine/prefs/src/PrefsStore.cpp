#include "PrefsStore.h"

#include "engine/log/Log.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <system_error>

namespace Engine {
namespace {
constexpr int BUSY_TIMEOUT_MS = 250;

void LogError(const std::string& message) {
	Log::Write(LogType::Error, "[PreferenceStore] " + message);
}
void LogWarning(const std::string& message) {
	Log::Write(LogType::Warning, "[PreferenceStore] " + message);
}

bool IsDamage(const int code) {
	const int primary = code & 0xff;
	return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite reads a null pointer as SQL NULL, so empty text must still point somewhere.
bool BindText(sqlite3_stmt* statement, const int index, const std::string_view text) {
	if (text.size() > static_cast<std::size_t>(INT_MAX)) {
		return false;
	}
	const char* data = text.empty() ? "" : text.data();
	return sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* statement, const int column) {
	const unsigned char* text = sqlite3_column_text(statement, column);
	const int size = sqlite3_column_bytes(statement, column);
	return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
	                       : std::string();
}

std::string Timestamp() {
	const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
	std::tm local{};
	localtime_r(&now, &local);
	char text[32];
	std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
	return text;
}
} // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : m_File(std::move(file)) {
	Rows rows;
	std::string problem;
	OpenResult result = TryOpen(rows, problem);
	const bool damaged = result == OpenResult::Damaged;
	if (damaged) {
		Close();
		MoveDamagedFileAside(problem);
		Rows none;
		result = TryOpen(none, problem);
	}
	if (result != OpenResult::Opened) {
		Close();
		LogError("Cannot open " + m_File.string() + " (" + problem + "); values will not be kept after this run");
	}
	if (damaged && result == OpenResult::Opened) {
		WriteSalvagedRows(rows);
	}
	for (auto& [key, value] : rows) {
		m_Values.insert_or_assign(std::move(key), std::move(value));
	}
}

PrefsStore::OpenResult PrefsStore::TryOpen(Rows& rows, std::string& problem) {
	sqlite3* opened = nullptr;
	const int code = sqlite3_open_v2(m_File.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
	m_Database.reset(opened);
	if (code != SQLITE_OK) {
		problem = opened != nullptr ? sqlite3_errmsg(opened) : sqlite3_errstr(code);
		return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
	}
	sqlite3_busy_timeout(m_Database.get(), BUSY_TIMEOUT_MS);
	// NORMAL in WAL mode: a commit reaches the operating system before it returns (safe from a process kill); the
	// checkpoint in Flush syncs it to the disk.
	const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
	                    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
	const int setupCode = sqlite3_exec(m_Database.get(), setup, nullptr, nullptr, nullptr);
	if (setupCode != SQLITE_OK) {
		problem = sqlite3_errmsg(m_Database.get());
		return IsDamage(setupCode) ? OpenResult::Damaged : OpenResult::Unavailable;
	}
	const OpenResult read = ReadRows(rows, problem);
	if (read != OpenResult::Opened) {
		return read;
	}
	m_Upsert = Prepare(
	    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
	m_Delete = Prepare("DELETE FROM prefs WHERE key = ?1");
	m_DeleteAll = Prepare("DELETE FROM prefs");
	if (m_Upsert == nullptr || m_Delete == nullptr || m_DeleteAll == nullptr) {
		problem = sqlite3_errmsg(m_Database.get());
		return OpenResult::Unavailable;
	}
	return OpenResult::Opened;
}

PrefsStore::OpenResult PrefsStore::ReadRows(Rows& rows, std::string& problem) {
	// Damage inside the file often shows only here, on pages no statement has touched yet.
	const Statement check = Prepare("PRAGMA quick_check");
	if (check == nullptr || sqlite3_step(check.get()) != SQLITE_ROW || ColumnText(check.get(), 0) != "ok") {
		problem = check != nullptr && sqlite3_column_type(check.get(), 0) == SQLITE_TEXT
		              ? ColumnText(check.get(), 0)
		              : sqlite3_errmsg(m_Database.get());
		// What can still be read is kept for the fresh file: a scan stops at the first bad page, so the rows past it
		// are read by a second scan from the other end.
		std::unordered_map<std::string, std::string> salvaged;
		for (const char* sql :
		     {"SELECT key, value FROM prefs ORDER BY rowid", "SELECT key, value FROM prefs ORDER BY rowid DESC"}) {
			const Statement salvage = Prepare(sql);
			while (salvage != nullptr && sqlite3_step(salvage.get()) == SQLITE_ROW) {
				if (sqlite3_column_type(salvage.get(), 0) == SQLITE_TEXT &&
				    sqlite3_column_type(salvage.get(), 1) == SQLITE_TEXT) {
					salvaged.emplace(ColumnText(salvage.get(), 0), ColumnText(salvage.get(), 1));
				}
			}
		}
		rows.assign(salvaged.begin(), salvaged.end());
		return OpenResult::Damaged;
	}
	const Statement select = Prepare("SELECT key, value FROM prefs");
	if (select == nullptr) {
		problem = sqlite3_errmsg(m_Database.get());
		return OpenResult::Damaged;
	}
	int code = SQLITE_ROW;
	while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
		if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
			LogError("A stored key that is not text was ignored");
		} else if (sqlite3_column_type(select.get(), 1) != SQLITE_TEXT) {
			LogError("The stored value of " + ColumnText(select.get(), 0) + " is not text and reads as absent");
		} else {
			rows.emplace_back(ColumnText(select.get(), 0), ColumnText(select.get(), 1));
		}
	}
	if (code != SQLITE_DONE) {
		problem = sqlite3_errmsg(m_Database.get());
		return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
	}
	return OpenResult::Opened;
}

void PrefsStore::Close() {
	m_Upsert.reset();
	m_Delete.reset();
	m_DeleteAll.reset();
	m_Database.reset();
}

void PrefsStore::MoveDamagedFileAside(const std::string& problem) {
	std::string aside = m_File.string() + ".corrupt-" + Timestamp();
	for (int attempt = 2; std::filesystem::exists(aside); ++attempt) {
		aside = m_File.string() + ".corrupt-" + Timestamp() + "-" + std::to_string(attempt);
	}
	std::error_code error;
	std::filesystem::rename(m_File, aside, error);
	// A log left beside a replaced file would be replayed into the fresh one.
	std::filesystem::rename(m_File.string() + "-wal", aside + "-wal", error);
	std::filesystem::remove(m_File.string() + "-shm", error);
	LogError("The preference file " + m_File.string() + " is damaged (" + problem + "); it was moved to " + aside +
	         " and a fresh one is used");
}

void PrefsStore::WriteSalvagedRows(const Rows& rows) {
	if (rows.empty()) {
		return;
	}
	sqlite3_exec(m_Database.get(), "BEGIN", nullptr, nullptr, nullptr);
	for (const auto& [key, value] : rows) {
		if (BindText(m_Upsert.get(), 1, key) && BindText(m_Upsert.get(), 2, value)) {
			Execute(m_Upsert.get(), "keep a readable value of the damaged file");
		}
	}
	sqlite3_exec(m_Database.get(), "COMMIT", nullptr, nullptr, nullptr);
	LogWarning("Kept " + std::to_string(rows.size()) + " readable values of the damaged file");
}

Statement PrefsStore::Prepare(const char* sql) {
	sqlite3_stmt* statement = nullptr;
	sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr);
	return Statement(statement);
}

bool PrefsStore::Execute(sqlite3_stmt* statement, const std::string_view action) {
	const int code = sqlite3_step(statement);
	sqlite3_reset(statement);
	sqlite3_clear_bindings(statement);
	if (code != SQLITE_DONE) {
		LogError("Cannot " + std::string(action) + ": " + sqlite3_errmsg(m_Database.get()));
		return false;
	}
	return true;
}

const std::string* PrefsStore::Find(const std::string_view key) const {
	const auto found = m_Values.find(key);
	return found != m_Values.end() ? &found->second : nullptr;
}

void PrefsStore::Set(const std::string_view key, const std::string_view value) {
	if (const auto found = m_Values.find(key); found != m_Values.end()) {
		found->second = value;
	} else {
		m_Values.emplace(std::string(key), std::string(value));
	}
	if (m_Database == nullptr) {
		return;
	}
	if (!BindText(m_Upsert.get(), 1, key) || !BindText(m_Upsert.get(), 2, value)) {
		sqlite3_clear_bindings(m_Upsert.get());
		LogError("Cannot store " + std::string(key) + ": key or value too large");
		return;
	}
	Execute(m_Upsert.get(), "store " + std::string(key));
}

void PrefsStore::Delete(const std::string_view key) {
	if (const auto found = m_Values.find(key); found != m_Values.end()) {
		m_Values.erase(found);
	}
	if (m_Database != nullptr && BindText(m_Delete.get(), 1, key)) {
		Execute(m_Delete.get(), "delete " + std::string(key));
	}
}

void PrefsStore::DeleteAll() {
	m_Values.clear();
	if (m_Database != nullptr) {
		Execute(m_DeleteAll.get(), "delete every value");
	}
}

void PrefsStore::Flush() {
	if (m_Database == nullptr) {
		return;
	}
	const int code = sqlite3_wal_checkpoint_v2(m_Database.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
	if (code != SQLITE_OK) {
		LogError("Cannot write the values through to the disk: " + std::string(sqlite3_errmsg(m_Database.get())));
	}
}
} // namespace Engine
