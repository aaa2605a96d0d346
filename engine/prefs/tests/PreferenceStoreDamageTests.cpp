/*
 * Breaks preference files in chosen ways and checks which values PreferenceStore still returns,
 * what it logs and which files it leaves behind. DamagedStore builds the starting state in a child
 * process that kills itself, so the parent finds a main file with a write-ahead log beside it. The
 * tests keep copies of that state, lay them down again for each case and let the first read open
 * the store. ReloadForTests is called before the values are read a second time and before the
 * files are replaced.
 */
#include "PrefsFileTest.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Engine::LogType;
using Engine::PreferenceStore;
using Engine::Testing::PreferenceStoreFile;

// Value(999) is 89 bytes long, so the saved rows spread over many pages and a cut or a scribble
// hits some rows while sparing others.
constexpr int SAVED_ROWS = 1000;
constexpr int LOGGED_ROWS = 10;

std::string Key(const int i) {
	return "key" + std::to_string(i);
}
std::string Value(const int i) {
	// The number ties a value to its key, so a value that comes back under the wrong key is
	// noticed.
	return "value " + std::to_string(i) + std::string(80, '.');
}

void Scribble(const std::filesystem::path& file, const std::uintmax_t offset, const std::string& bytes) {
	// Opening for both in and out neither empties the file nor creates a missing one, so just the
	// bytes at offset change.
	std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
	stream.seekp(static_cast<std::streamoff>(offset));
	stream << bytes;
}
// A file of 100000 bytes with a keptShare of 0.9 is cut to 90000; the cut need not fall on a page
// boundary.
void Truncate(const std::filesystem::path& file, const double keptShare) {
	std::filesystem::resize_file(
	    file, static_cast<std::uintmax_t>(static_cast<double>(std::filesystem::file_size(file)) * keptShare));
}

/// A store as a killed game leaves it: SAVED_ROWS values saved into the main file, LOGGED_ROWS more only in the
/// write-ahead log.
class DamagedStore : public PreferenceStoreFile {
protected:
	void SetUp() override {
		PreferenceStoreFile::SetUp();
		const pid_t child = fork();
		ASSERT_NE(child, -1);
		if (child == 0) {
			for (int i = 0; i < SAVED_ROWS; ++i) {
				PreferenceStore::SetString(Key(i), Value(i));
			}
			PreferenceStore::Save();
			for (int i = SAVED_ROWS; i < SAVED_ROWS + LOGGED_ROWS; ++i) {
				PreferenceStore::SetString(Key(i), Value(i));
			}
			// SIGKILL cannot be caught, so no destructor closes the database. An orderly close
			// would fold the log into the main file and remove it, and the logged rows would no
			// longer be in the log alone.
			raise(SIGKILL);
		}
		int status = 0;
		ASSERT_EQ(waitpid(child, &status, 0), child);
		ASSERT_TRUE(WIFSIGNALED(status));
	}

	// Counts the keys that read back, checking that none reads a wrong value.
	static int KeptRows() {
		int kept = 0;
		for (int i = 0; i < SAVED_ROWS + LOGGED_ROWS; ++i) {
			if (PreferenceStore::HasKey(Key(i))) {
				++kept;
				EXPECT_EQ(PreferenceStore::GetString(Key(i)), Value(i));
			}
		}
		return kept;
	}

	[[nodiscard]] std::filesystem::path Log() const { return File().string() + "-wal"; }
};

TEST_F(DamagedStore, EveryReadableRowIsRescuedAndTheCountLogged) {
	const int all = SAVED_ROWS + LOGGED_ROWS;
	const struct Case {
		const char* Name;
		std::function<void(const std::filesystem::path& file, const std::filesystem::path& log)> Damage;
		// Ranges, because the rows a cut destroys depend on the page layout. Of 1010 rows, "last
		// tenth cut" must keep 808 to 1009 and "half cut" 404 to 606; equal bounds demand an exact
		// count.
		int LeastKept;
		int MostKept;
		bool LoggedAsDamage;
	} cases[] = {
	    {"untouched", [](const auto&, const auto&) {}, all, all, false},
	    // SQLite refuses the whole file over this one byte ("unsupported file format").
	    {"read version byte", [](const auto& file, const auto&) { Scribble(file, 19, "\x07"); }, all, all, true},
	    {"magic text", [](const auto& file, const auto&) { Scribble(file, 0, "SQLite format 9"); }, all, all, true},
	    {"page size", [](const auto& file, const auto&) { Scribble(file, 16, std::string("\x12\x34")); }, all, all,
	     true},
	    {"last tenth cut", [](const auto& file, const auto&) { Truncate(file, 0.9); }, all * 8 / 10, all - 1, true},
	    {"half cut", [](const auto& file, const auto&) { Truncate(file, 0.5); }, all * 4 / 10, all * 6 / 10, true},
	    {"pages scribbled",
	     [](const auto& file, const auto&) {
		     Scribble(file, std::filesystem::file_size(file) / 2, std::string(3 * 4096, '\xa5'));
	     },
	     all * 8 / 10, all - 1, true},
	    // Nothing on disk tells a lost log: what was saved survives and nothing can be logged.
	    {"log lost", [](const auto&, const auto& log) { std::filesystem::remove(log); }, SAVED_ROWS, SAVED_ROWS, false},
	    {"0 bytes",
	     [](const auto& file, const auto& log) {
		     // The log goes as well, so no row is left anywhere and exactly 0 must be kept.
		     std::filesystem::resize_file(file, 0);
		     std::filesystem::remove(log);
	     },
	     0, 0, true},
	};
	const std::filesystem::path pristine = File().string() + ".pristine";
	const std::filesystem::path pristineLog = pristine.string() + "-wal";
	// Copied before the first read in this process, since opening the store may change both files.
	std::filesystem::copy_file(File(), pristine);
	std::filesystem::copy_file(Log(), pristineLog);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Clears what the previous case moved aside, so that FilesMovedAside below counts this
		// case alone. Comparing rfind from position 0 with 0 tests for a prefix.
		for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_Folder.Path())) {
			if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) {
				std::filesystem::remove(entry.path());
			}
		}
		std::filesystem::copy_file(pristine, File(), std::filesystem::copy_options::overwrite_existing);
		std::filesystem::copy_file(pristineLog, Log(), std::filesystem::copy_options::overwrite_existing);
		c.Damage(File(), Log());

		// Must exist before KeptRows, whose first HasKey opens the store and so sets off the
		// rescue and its messages.
		const Engine::Testing::LogCapture log;
		const int kept = KeptRows();
		EXPECT_GE(kept, c.LeastKept);
		EXPECT_LE(kept, c.MostKept);
		EXPECT_EQ(log.CountContaining(LogType::Error, "is damaged"), c.LoggedAsDamage ? 1 : 0);
		EXPECT_EQ(FilesMovedAside().size(), c.LoggedAsDamage ? 1u : 0u);
		EXPECT_EQ(log.Count(LogType::Warning,
		                    "[PreferenceStore] Kept " + std::to_string(kept) + " readable values of the damaged file"),
		          c.LoggedAsDamage ? 1 : 0);

		// The rescued rows are in the fresh file, and it is sound.
		PreferenceStore::ReloadForTests();
		EXPECT_EQ(KeptRows(), kept);
		// The same capture covers both starts, so an unchanged count shows that the second one
		// found no damage.
		EXPECT_EQ(log.CountContaining(LogType::Error, "is damaged"), c.LoggedAsDamage ? 1 : 0);
		PreferenceStore::ReloadForTests();
	}
}

TEST_F(DamagedStore, AStartAfterAKillInsideTheRescueFinishesIt) {
	const std::filesystem::path rescued = File().string() + ".rescued";
	const std::filesystem::path rescuing = File().string() + ".rescuing";
	const struct Case {
		const char* Name;
		// What the killed start left: its rescued file written whole, or half written.
		bool RescuedWhole;
		bool DamagedFileMoved;
	} cases[] = {
	    {"killed while writing the rescued file", false, false},
	    {"killed before moving the damaged file", true, false},
	    {"killed between moving the file and its log", true, true},
	};
	// This damage leaves all 1010 rows readable, so a rescue done from the start must bring back
	// all of them.
	Scribble(File(), 19, "\x07");
	const std::filesystem::path damaged = File().string() + ".damaged";
	std::filesystem::copy_file(File(), damaged);
	std::filesystem::copy_file(Log(), damaged.string() + "-wal");
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		std::filesystem::copy_file(damaged, File(), std::filesystem::copy_options::overwrite_existing);
		std::filesystem::copy_file(damaged.string() + "-wal", Log(), std::filesystem::copy_options::overwrite_existing);
		// A rescued file of a few rows only: what a start finds in it tells which file it kept.
		{
			// The content is the same under either name, so the name alone decides. A waiting
			// ".rescued" file is put to use and gives 1 row; a ".rescuing" file is dropped and a
			// new rescue gives 1010.
			const std::filesystem::path written = c.RescuedWhole ? rescued : rescuing;
			const std::string sql = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
			                        "INSERT INTO prefs VALUES ('key1', '" +
			                        Value(1) + "');";
			RunSql(written, sql.c_str());
		}
		if (c.DamagedFileMoved) {
			// Moves the main file but leaves its log, as a kill between the two moves would.
			std::filesystem::rename(File(), File().string() + ".corrupt-earlier");
		}

		const Engine::Testing::LogCapture log;
		const int kept = KeptRows();
		EXPECT_EQ(kept, c.RescuedWhole ? 1 : SAVED_ROWS + LOGGED_ROWS);
		EXPECT_EQ(log.CountContaining(LogType::Error, "is damaged"), 1);
		EXPECT_FALSE(std::filesystem::exists(rescued));
		EXPECT_FALSE(std::filesystem::exists(rescuing));
		// The damaged file's log never reaches the fresh file.
		PreferenceStore::ReloadForTests();
		EXPECT_EQ(KeptRows(), kept);
		EXPECT_EQ(log.CountContaining(LogType::Error, "is damaged"), 1);
		PreferenceStore::ReloadForTests();
	}
}
TEST_F(DamagedStore, AKillAtAnyStepOfTheRescueLosesNoReadableRow) {
	Scribble(File(), 19, "\x07");
	const std::filesystem::path damaged = File().string() + ".damaged";
	std::filesystem::copy_file(File(), damaged);
	std::filesystem::copy_file(Log(), damaged.string() + "-wal");
	// The kill lands as soon as the rescuing start has reached each step, or after it finished.
	for (const char* step : {".rescue-copy", ".rescuing", ".rescued", ".never"}) {
		SCOPED_TRACE(step);
		std::filesystem::copy_file(damaged, File(), std::filesystem::copy_options::overwrite_existing);
		std::filesystem::copy_file(damaged.string() + "-wal", Log(), std::filesystem::copy_options::overwrite_existing);
		const pid_t child = fork();
		ASSERT_NE(child, -1);
		if (child == 0) {
			const bool opened = PreferenceStore::HasKey(Key(0));
			// Ends the child at once, without running destructors or the rest of the test program
			// in it.
			_exit(opened ? 0 : 1);
		}
		// No file ending in ".never" appears, so for that step the wait lasts until the child has
		// finished its rescue.
		const std::filesystem::path watched = File().string() + step;
		int status = 0;
		// Polls without a pause to land the kill close to the step. waitpid with WNOHANG gives 0
		// while the child runs, so the loop also ends if the child finishes before the file is
		// seen.
		while (!std::filesystem::exists(watched) && waitpid(child, &status, WNOHANG) == 0) {
		}
		kill(child, SIGKILL);
		waitpid(child, &status, 0);

		const Engine::Testing::LogCapture log;
		EXPECT_EQ(KeptRows(), SAVED_ROWS + LOGGED_ROWS);
		PreferenceStore::ReloadForTests();
		EXPECT_EQ(KeptRows(), SAVED_ROWS + LOGGED_ROWS);
		// One message if this start still had a rescue to do or finish, none if the child had
		// already put the fresh file in place.
		EXPECT_LE(log.CountContaining(LogType::Error, "is damaged"), 1);
		for (const char* leftover : {".rescue-copy", ".rescuing", ".rescued"}) {
			EXPECT_FALSE(std::filesystem::exists(File().string() + leftover)) << leftover;
		}
		PreferenceStore::ReloadForTests();
	}
}
} // namespace
