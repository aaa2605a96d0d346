#include "engine/prefs/PreferenceStore.h"

#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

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

class PreferenceStoreFile : public testing::Test {
protected:
	void SetUp() override {
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		PreferenceStore::ReloadForTests();
	}
	void TearDown() override { PreferenceStore::ReloadForTests(); }

	[[nodiscard]] std::filesystem::path File() const { return m_Folder.Path() / "prefs.sqlite"; }

	[[nodiscard]] std::vector<std::filesystem::path> FilesMovedAside() const {
		std::vector<std::filesystem::path> found;
		for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_Folder.Path())) {
			const std::string name = entry.path().filename().string();
			if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
				found.push_back(entry.path());
			}
		}
		return found;
	}

	// Runs SQL on a file with a connection of its own, as another program would.
	static void RunSql(const std::filesystem::path& file, const char* sql) {
		sqlite3* database = nullptr;
		ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
		char* message = nullptr;
		EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
		sqlite3_free(message);
		sqlite3_close(database);
	}

	static std::string ReadOnlyValue(const std::filesystem::path& file, const char* key) {
		sqlite3* database = nullptr;
		std::string value = "<absent>";
		if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
			sqlite3_stmt* statement = nullptr;
			sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
			sqlite3_bind_text(statement, 1, key, -1, SQLITE_TRANSIENT);
			if (sqlite3_step(statement) == SQLITE_ROW) {
				value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
			}
			sqlite3_finalize(statement);
		}
		sqlite3_close(database);
		return value;
	}

	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};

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
	PreferenceStore::SetString("after", "all");
	PreferenceStore::ReloadForTests();
	EXPECT_EQ(PreferenceStore::GetString("after"), "all");
}

TEST_F(PreferenceStoreFile, AProcessKilledRightAfterASetLosesNothing) {
	const pid_t child = fork();
	ASSERT_NE(child, -1);
	if (child == 0) {
		PreferenceStore::SetString("first", "one");
		PreferenceStore::SetString("gone", "soon");
		PreferenceStore::DeleteKey("gone");
		PreferenceStore::SetString("last", "written just before the kill");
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
	EXPECT_FALSE(PreferenceStore::HasKey("anything"));
	EXPECT_EQ(
	    log.CountContaining(LogType::Error, "[PreferenceStore] The preference file " + File().string() + " is damaged"),
	    1);
	const std::vector<std::filesystem::path> aside = FilesMovedAside();
	ASSERT_EQ(aside.size(), 1u);
	EXPECT_EQ(std::filesystem::file_size(aside[0]), garbage.size() + 15);

	PreferenceStore::SetString("fresh", "value");
	PreferenceStore::ReloadForTests();
	EXPECT_EQ(PreferenceStore::GetString("fresh"), "value");
	EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(PreferenceStoreFile, DamagedPagesLoseOnlyWhatCannotBeReadAndNeverGiveWrongValues) {
	const int count = 2000;
	for (int i = 0; i < count; ++i) {
		PreferenceStore::SetString("key" + std::to_string(i), "value " + std::to_string(i) + std::string(80, '.'));
	}
	PreferenceStore::Save();
	PreferenceStore::ReloadForTests();
	const std::uintmax_t size = std::filesystem::file_size(File());
	ASSERT_GT(size, 16u * 4096u);
	{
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
	EXPECT_EQ(log.CountContaining(LogType::Error, "[PreferenceStore] Cannot open " + File().string()), 1);
	EXPECT_TRUE(std::filesystem::is_directory(File()));
	PreferenceStore::ReloadForTests();
	EXPECT_FALSE(PreferenceStore::HasKey("memory"));
}
} // namespace
