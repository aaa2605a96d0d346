/*
 * Drives PreferenceStore against a real SQLite file and checks what survives closing, killing and
 * damage. The usual path is to write through the store, call ReloadForTests so that nothing can be
 * answered from memory, and read back. Tests that alter the file directly do it while the store is
 * closed, before its first use or after a reload. A LogCapture made after the setup steps then
 * counts the messages that later calls cause.
 */
#include "engine/prefs/PreferenceStore.h"

#include "PrefsFileTest.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using Engine::LogType;
using Engine::PreferenceStore;
using Engine::Testing::PreferenceStoreFile;

// A key or value spliced into SQL text would break on the quotes here, and one converted between
// encodings would change the bytes that are not valid UTF-8, such as \xff.
TEST_F(PreferenceStoreFile, OutsideTextRoundTripsThroughTheFileUnchanged) {
	const struct Case {
		std::string Key;
		std::string Value;
	} cases[] = {
	    {"quotes", "He said \"no\" and 'yes'"},
	    {"semi;colon", "a;b;;c;"},
	    {"'); DROP TABLE prefs; --", "x' OR '1'='1"},
	    {"utf8 \xe5\x88\x97\xe8\xbd\xa6", "caf\xc3\xa9 \xf0\x9f\x9a\x82 \xe2\x80\x94"},
	    {"binary-like", "\x01\x02\x7f\xff\xfe\x80 \r\n\t"},
	    {"empty value", ""},
	    {"", "empty key"},
	    {"long", std::string(200000, 'z')},
	    {"AAEAAAD/////AQAAAAAAAAAGAQAAAApBZHNDb25zZW50Cw==",
	     "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs="},
	};
	for (const Case& c : cases) {
		PreferenceStore::SetString(c.Key, c.Value);
	}
	PreferenceStore::ReloadForTests();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Key);
		EXPECT_TRUE(PreferenceStore::HasKey(c.Key));
		EXPECT_EQ(PreferenceStore::GetString(c.Key, "<default>"), c.Value);
	}
}

TEST_F(PreferenceStoreFile, OverwritesAndDeletesLastAcrossReopening) {
	PreferenceStore::SetString("kept", "1");
	PreferenceStore::SetString("kept", "2");
	PreferenceStore::SetString("deleted", "x");
	PreferenceStore::DeleteKey("deleted");
	PreferenceStore::DeleteKey("never stored");
	EXPECT_FALSE(PreferenceStore::HasKey("deleted"));
	PreferenceStore::ReloadForTests();
	EXPECT_EQ(PreferenceStore::GetString("kept"), "2");
	EXPECT_FALSE(PreferenceStore::HasKey("deleted"));
	EXPECT_EQ(PreferenceStore::GetString("deleted", "fallback"), "fallback");

	PreferenceStore::DeleteAll();
	EXPECT_FALSE(PreferenceStore::HasKey("kept"));
	PreferenceStore::ReloadForTests();
	EXPECT_FALSE(PreferenceStore::HasKey("kept"));
	// The store must still take writes after DeleteAll, so the table has to stay usable, not just
	// empty.
	PreferenceStore::SetString("after", "all");
	PreferenceStore::ReloadForTests();
	EXPECT_EQ(PreferenceStore::GetString("after"), "all");
}

TEST_F(PreferenceStoreFile, AProcessKilledRightAfterASetLosesNothing) {
	// SetUp left the store closed, so no SQLite connection is carried across the fork, which
	// SQLite forbids; child and parent each open their own.
	const pid_t child = fork();
	ASSERT_NE(child, -1);
	if (child == 0) {
		PreferenceStore::SetString("first", "one");
		PreferenceStore::SetString("gone", "soon");
		PreferenceStore::DeleteKey("gone");
		PreferenceStore::SetString("last", "written just before the kill");
		// SIGKILL cannot be caught, so no destructor, exit handler or Save runs, and each call
		// above must have reached the file by itself.
		raise(SIGKILL);
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFSIGNALED(status));
	ASSERT_EQ(WTERMSIG(status), SIGKILL);

	const Engine::Testing::LogCapture log;
	EXPECT_EQ(PreferenceStore::GetString("first"), "one");
	EXPECT_FALSE(PreferenceStore::HasKey("gone"));
	EXPECT_EQ(PreferenceStore::GetString("last"), "written just before the kill");
	EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferenceStoreFile, SaveWritesEverythingIntoTheMainFile) {
	PreferenceStore::SetString("flushed", "yes");
	// Until the log is checkpointed a committed row may exist only there, and ReadOnlyValue would
	// then give <absent> for the copy.
	PreferenceStore::Save();
	// The main file alone, without its write-ahead log, must now hold the value.
	const std::filesystem::path copy = m_Folder.Path() / "copy.sqlite";
	std::filesystem::copy_file(File(), copy);
	EXPECT_EQ(ReadOnlyValue(copy, "flushed"), "yes");
}

TEST_F(PreferenceStoreFile, GarbageFileIsMovedAsideAndAFreshOneUsed) {
	const std::string garbage(5000, '\x5a');
	std::ofstream(File(), std::ios::binary) << "not a database " << garbage;

	const Engine::Testing::LogCapture log;
	// The store opens its file on first use, so this lookup is what finds the damage.
	EXPECT_FALSE(PreferenceStore::HasKey("anything"));
	EXPECT_EQ(
	    log.CountContaining(LogType::Error, "[PreferenceStore] The preference file " + File().string() + " is damaged"),
	    1);
	const std::vector<std::filesystem::path> aside = FilesMovedAside();
	ASSERT_EQ(aside.size(), 1u);
	// The text before the garbage is 15 bytes long, so the file moved aside must hold 5000 + 15 =
	// 5015 bytes.
	EXPECT_EQ(std::filesystem::file_size(aside[0]), garbage.size() + 15);

	EXPECT_EQ(log.Count(LogType::Warning, "[PreferenceStore] Kept 0 readable values of the damaged file"), 1);

	PreferenceStore::SetString("fresh", "value");
	PreferenceStore::ReloadForTests();
	EXPECT_EQ(PreferenceStore::GetString("fresh"), "value");
	EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(PreferenceStoreFile, DamagedPagesLoseOnlyWhatCannotBeReadAndNeverGiveWrongValues) {
	const int count = 2000;
	for (int i = 0; i < count; ++i) {
		PreferenceStore::SetString("key" + std::to_string(i), "value " + std::to_string(i) + std::string(80, '.'));
	}
	// Save brings the rows into the main file and the reload closes it, so the log cannot hide the
	// bytes overwritten below.
	PreferenceStore::Save();
	PreferenceStore::ReloadForTests();
	const std::uintmax_t size = std::filesystem::file_size(File());
	ASSERT_GT(size, 16u * 4096u);
	{
		// Opening for both in and out keeps the existing content, where out alone would truncate
		// it; the block closes the stream before the store reads the file.
		std::fstream file(File(), std::ios::binary | std::ios::in | std::ios::out);
		file.seekp(static_cast<std::streamoff>(size / 2));
		file << std::string(3 * 4096, '\xa5');
	}

	const Engine::Testing::LogCapture log;
	int kept = 0;
	for (int i = 0; i < count; ++i) {
		const std::string key = "key" + std::to_string(i);
		if (PreferenceStore::HasKey(key)) {
			++kept;
			EXPECT_EQ(PreferenceStore::GetString(key), "value " + std::to_string(i) + std::string(80, '.'));
		}
	}
	EXPECT_EQ(log.CountContaining(LogType::Error, "is damaged"), 1);
	EXPECT_LT(kept, count);
	// With 2000 rows the limit is 1800, so at most 199 may be lost to the 12288 overwritten bytes.
	EXPECT_GT(kept, count * 9 / 10) << "the rows on undamaged pages are kept";
	EXPECT_EQ(FilesMovedAside().size(), 1u);

	// What was kept went into the fresh file.
	PreferenceStore::ReloadForTests();
	int keptAfterReopen = 0;
	for (int i = 0; i < count; ++i) {
		keptAfterReopen += PreferenceStore::HasKey("key" + std::to_string(i)) ? 1 : 0;
	}
	EXPECT_EQ(keptAfterReopen, kept);
	EXPECT_EQ(log.CountContaining(LogType::Error, "is damaged"), 1);
}

TEST_F(PreferenceStoreFile, AValueThatIsNotTextReadsAsAbsentAndIsLogged) {
	PreferenceStore::SetString("good", "text");
	PreferenceStore::ReloadForTests();
	// SQLite keeps a blob as a blob even in a text column, so the wrong type is still there for
	// the store to notice.
	RunSql(File(), "INSERT INTO prefs (key, value) VALUES ('bad', X'00FF10')");

	const Engine::Testing::LogCapture log;
	EXPECT_FALSE(PreferenceStore::HasKey("bad"));
	EXPECT_EQ(PreferenceStore::GetString("bad", "default"), "default");
	EXPECT_EQ(PreferenceStore::GetString("good"), "text");
	EXPECT_EQ(log.Count(LogType::Error, "[PreferenceStore] The stored value of bad is not text and reads as absent"),
	          1);

	PreferenceStore::SetString("bad", "repaired");
	PreferenceStore::ReloadForTests();
	EXPECT_EQ(PreferenceStore::GetString("bad"), "repaired");
}

TEST_F(PreferenceStoreFile, AnUnusablePathKeepsValuesInMemoryWithAnError) {
	std::filesystem::create_directory(File());
	const Engine::Testing::LogCapture log;
	PreferenceStore::SetString("memory", "only");
	EXPECT_EQ(PreferenceStore::GetString("memory"), "only");
	PreferenceStore::Save();
	// Set, get and Save all ran without a usable file, yet the failed open is logged once.
	EXPECT_EQ(log.CountContaining(LogType::Error, "[PreferenceStore] Cannot open " + File().string()), 1);
	EXPECT_TRUE(std::filesystem::is_directory(File()));
	PreferenceStore::ReloadForTests();
	EXPECT_FALSE(PreferenceStore::HasKey("memory"));
}
} // namespace
