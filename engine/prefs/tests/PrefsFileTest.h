/*
 * Gives each test a store file of its own, and SQLite connections beside the store's to inspect or
 * alter it. SetUp points the environment at the temporary folder before closing the store, so that
 * its next use opens prefs.sqlite there. RunSql and ReadOnlyValue bypass the store's memory and
 * work on what the file holds.
 */
#pragma once

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Testing {
/// A preference store on a file of its own in a temporary folder, closed before and after each test.
class PreferenceStoreFile : public testing::Test {
protected:
	void SetUp() override {
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::PreferenceStore::ReloadForTests();
	}
	// Runs before the members are destroyed, so the store lets go of its file while the folder
	// still exists.
	void TearDown() override { Engine::PreferenceStore::ReloadForTests(); }

	[[nodiscard]] std::filesystem::path File() const { return m_Folder.Path() / "prefs.sqlite"; }

	[[nodiscard]] std::vector<std::filesystem::path> FilesMovedAside() const {
		std::vector<std::filesystem::path> found;
		for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_Folder.Path())) {
			const std::string name = entry.path().filename().string();
			// Searching back from position 0 tests for the prefix; a write-ahead log moved along
			// with its database is skipped so that one damaged file counts once.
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
			// If this fails, say for want of the table, statement stays null, the step gives no
			// row and the result stays <absent>.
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

	TemporaryFolder m_Folder;
	ScopedEnvironment m_Environment;
};

} // namespace Engine::Testing
