#include "PrefsRescue.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <unordered_set>

namespace Engine::Detail {
namespace {
constexpr std::array<const char*, 3> SIDE_FILES = {"-wal", "-shm", "-journal"};
constexpr int HEADER_SIZE = 100;
// Bounds the walk over a badly damaged table; far above any real number of preferences.
constexpr int MAX_SCAN_ROUNDS = 1'000'000;

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string_view suffix) {
	return std::filesystem::path(file.string() + std::string(suffix));
}
std::filesystem::path RescuingFile(const std::filesystem::path& file) {
	return WithSuffix(file, ".rescuing");
}
std::filesystem::path RescuedFile(const std::filesystem::path& file) {
	return WithSuffix(file, ".rescued");
}
std::filesystem::path ScratchFile(const std::filesystem::path& file) {
	return WithSuffix(file, ".rescue-copy");
}

void RemoveWithSideFiles(const std::filesystem::path& file) {
	std::error_code error;
	std::filesystem::remove(file, error);
	for (const char* side : SIDE_FILES) {
		std::filesystem::remove(WithSuffix(file, side), error);
	}
}

std::string Timestamp() {
	const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
	std::tm local{};
	localtime_r(&now, &local);
	char text[32];
	std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
	return text;
}

// One scribbled header byte makes SQLite refuse the whole file; the fields it checks have only a few sound values.
void MendHeader(const std::filesystem::path& file, const bool hasLog) {
	std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
	std::array<char, HEADER_SIZE> header{};
	if (!stream.read(header.data(), HEADER_SIZE)) {
		return;
	}
	static constexpr char MAGIC[] = "SQLite format 3";
	std::copy(std::begin(MAGIC), std::end(MAGIC), header.begin());
	const unsigned pageSize = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
	const bool pageSizeSound = pageSize == 1 || (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0);
	if (!pageSizeSound) {
		header[16] = 0x10; // 4096, the size every file of this store is made with
		header[17] = 0x00;
	}
	for (const int version : {18, 19}) {
		if (header[version] != 1 && header[version] != 2) {
			header[version] = hasLog ? 2 : 1;
		}
	}
	header[21] = 64;
	header[22] = 32;
	header[23] = 32;
	stream.seekp(0);
	stream.write(header.data(), HEADER_SIZE);
	stream.close();
	// A page cut short reads as zeros past the cut, which would pass for values: only whole pages are read.
	const std::uintmax_t page = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
	const std::uintmax_t pageBytes = page == 1 ? 65536 : page;
	std::error_code error;
	const std::uintmax_t size = std::filesystem::file_size(file, error);
	if (!error && size % pageBytes != 0) {
		std::filesystem::resize_file(file, size - size % pageBytes, error);
	}
}

/// Walks the table in rowid order; past a page that cannot be read it seeks ever further ahead until it lands on a
/// readable one, then reads back down to the damage, so only rows on bad pages are lost.
class TableWalk {
public:
	explicit TableWalk(sqlite3* database)
	    : m_Up(Prepare(database, "SELECT rowid, key, value FROM prefs WHERE rowid > ?1 ORDER BY rowid")),
	      m_Down(Prepare(database,
	                     "SELECT rowid, key, value FROM prefs WHERE rowid < ?1 AND rowid > ?2 ORDER BY rowid DESC")),
	      m_Probe(Prepare(database, "SELECT rowid FROM prefs WHERE rowid > ?1 ORDER BY rowid LIMIT 1")) {}

	PrefsRows Run() {
		if (m_Up == nullptr || m_Down == nullptr || m_Probe == nullptr) {
			return {};
		}
		std::int64_t last = std::numeric_limits<std::int64_t>::min();
		for (int round = 0; round < MAX_SCAN_ROUNDS; ++round) {
			sqlite3_bind_int64(m_Up.get(), 1, last);
			if (Collect(m_Up.get(), &last) == SQLITE_DONE) {
				break;
			}
			const std::optional<std::int64_t> next = ProbePast(last);
			if (!next) {
				break;
			}
			sqlite3_bind_int64(m_Down.get(), 1, *next);
			sqlite3_bind_int64(m_Down.get(), 2, last);
			Collect(m_Down.get(), nullptr);
			last = *next - 1;
		}
		return std::move(m_Rows);
	}

private:
	// Reads rows until the end or the first failure; last follows the rowids read.
	int Collect(sqlite3_stmt* statement, std::int64_t* last) {
		int code = SQLITE_ROW;
		while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
			if (last != nullptr) {
				*last = sqlite3_column_int64(statement, 0);
			}
			if (sqlite3_column_type(statement, 1) == SQLITE_TEXT && sqlite3_column_type(statement, 2) == SQLITE_TEXT) {
				std::string key = ColumnText(statement, 1);
				if (m_Keys.insert(key).second) {
					m_Rows.emplace_back(std::move(key), ColumnText(statement, 2));
				}
			}
		}
		sqlite3_reset(statement);
		return code;
	}

	// The first readable rowid past after, seeking 1, 2, 4, ... rowids ahead; nullopt when there is none.
	std::optional<std::int64_t> ProbePast(const std::int64_t after) {
		for (std::int64_t step = 1; step > 0 && after <= std::numeric_limits<std::int64_t>::max() - step; step *= 2) {
			sqlite3_bind_int64(m_Probe.get(), 1, after + step);
			const int code = sqlite3_step(m_Probe.get());
			const std::int64_t found = code == SQLITE_ROW ? sqlite3_column_int64(m_Probe.get(), 0) : 0;
			sqlite3_reset(m_Probe.get());
			if (code == SQLITE_ROW) {
				return found;
			}
			if (code == SQLITE_DONE) {
				return std::nullopt;
			}
		}
		return std::nullopt;
	}

	Statement m_Up;
	Statement m_Down;
	Statement m_Probe;
	PrefsRows m_Rows;
	std::unordered_set<std::string> m_Keys;
};
} // namespace

PrefsRows ReadRescuableRows(const std::filesystem::path& file) {
	const std::filesystem::path scratch = ScratchFile(file);
	RemoveWithSideFiles(scratch);
	std::error_code error;
	if (!std::filesystem::copy_file(file, scratch, error)) {
		return {};
	}
	const bool hasLog = std::filesystem::copy_file(WithSuffix(file, "-wal"), WithSuffix(scratch, "-wal"), error);
	MendHeader(scratch, hasLog);
	PrefsRows rows;
	std::string problem;
	if (const Database database = OpenDatabase(scratch, false, problem)) {
		// Lets SQLite open a file shorter than its header says and read the pages that are there.
		sqlite3_exec(database.get(), "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
		rows = TableWalk(database.get()).Run();
	}
	RemoveWithSideFiles(scratch);
	return rows;
}

bool WriteRescuedFile(const std::filesystem::path& file, const PrefsRows& rows, std::string& problem) {
	const std::filesystem::path rescuing = RescuingFile(file);
	RemoveWithSideFiles(rescuing);
	{
		const Database database = OpenDatabase(rescuing, true, problem);
		if (database == nullptr) {
			return false;
		}
		// A rollback journal keeps the committed file whole on its own, ready to be renamed.
		const std::string setup =
		    std::string("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN;") + CREATE_PREFS_TABLE;
		bool written = sqlite3_exec(database.get(), setup.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
		const Statement insert = Prepare(database.get(), "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
		written = written && insert != nullptr;
		for (const auto& [key, value] : rows) {
			if (!written) {
				break;
			}
			written = BindText(insert.get(), 1, key) && BindText(insert.get(), 2, value) &&
			          sqlite3_step(insert.get()) == SQLITE_DONE;
			sqlite3_reset(insert.get());
		}
		if (!written || sqlite3_exec(database.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
			problem = sqlite3_errmsg(database.get());
			return false;
		}
	}
	std::error_code error;
	std::filesystem::rename(rescuing, RescuedFile(file), error);
	if (error) {
		problem = error.message();
		return false;
	}
	return true;
}

bool HasRescuedFile(const std::filesystem::path& file) {
	std::error_code error;
	return std::filesystem::exists(RescuedFile(file), error);
}

void DropUnfinishedRescue(const std::filesystem::path& file) {
	RemoveWithSideFiles(RescuingFile(file));
	RemoveWithSideFiles(ScratchFile(file));
}

std::optional<std::filesystem::path> FinishRescue(const std::filesystem::path& file, std::string& problem) {
	std::string aside = file.string() + ".corrupt-" + Timestamp();
	for (int attempt = 2; std::filesystem::exists(aside); ++attempt) {
		aside = file.string() + ".corrupt-" + Timestamp() + "-" + std::to_string(attempt);
	}
	std::error_code error;
	// Every log of the damaged file goes too: one left beside the rescued file would be replayed into it.
	for (const std::string_view suffix : {"", "-wal", "-journal"}) {
		const std::filesystem::path from = WithSuffix(file, suffix);
		if (std::filesystem::exists(from, error)) {
			std::filesystem::rename(from, WithSuffix(aside, suffix), error);
			if (error) {
				problem = error.message();
				return std::nullopt;
			}
		}
	}
	std::filesystem::remove(WithSuffix(file, "-shm"), error);
	std::filesystem::rename(RescuedFile(file), file, error);
	if (error) {
		problem = error.message();
		return std::nullopt;
	}
	return std::filesystem::path(aside);
}
} // namespace Engine::Detail
