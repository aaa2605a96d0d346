#include "PrefsFileTest.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Engine::LogType;
using Engine::PreferenceStore;
using Engine::Testing::PreferenceStoreFile;

constexpr int KEYS = 37;

std::string KeyOf(const long index) {
	return "key " + std::to_string(index % KEYS);
}

// Writes values index, index + 1, ... for ever, reporting each one on out once the store has taken it.
[[noreturn]] void WriteAndReport(long index, const int out) {
	for (;; ++index) {
		if (index % 97 == 0) {
			PreferenceStore::DeleteKey(KeyOf(index));
		} else {
			PreferenceStore::SetString(KeyOf(index), std::to_string(index));
		}
		if (index % 211 == 0) {
			PreferenceStore::Save();
		}
		const std::string report = std::to_string(index) + "\n";
		if (write(out, report.data(), report.size()) != static_cast<ssize_t>(report.size())) {
			_exit(1);
		}
	}
}

TEST_F(PreferenceStoreFile, EveryValueReportedWrittenSurvivesAKillAtAnyMoment) {
	const unsigned seed = std::random_device{}();
	SCOPED_TRACE("seed " + std::to_string(seed));
	std::mt19937 random(seed);
	// The last reported index of each key; -1 for never written.
	std::map<std::string, long> expected;
	long next = 1;
	for (int round = 0; round < 40; ++round) {
		SCOPED_TRACE("round " + std::to_string(round));
		PreferenceStore::ReloadForTests();
		int pipeEnds[2];
		ASSERT_EQ(pipe(pipeEnds), 0);
		const pid_t child = fork();
		ASSERT_NE(child, -1);
		if (child == 0) {
			close(pipeEnds[0]);
			WriteAndReport(next, pipeEnds[1]);
		}
		close(pipeEnds[1]);
		FILE* reports = fdopen(pipeEnds[0], "r");
		ASSERT_NE(reports, nullptr);
		const int killAfter = std::uniform_int_distribution<int>(0, 400)(random);
		long index = 0;
		for (int read = 0; read < killAfter && std::fscanf(reports, "%ld\n", &index) == 1; ++read) {
			expected[KeyOf(index)] = index;
			next = index + 1;
		}
		kill(child, SIGKILL);
		int status = 0;
		ASSERT_EQ(waitpid(child, &status, 0), child);
		// Reports already in the pipe were written before the kill; a line cut short by it counts for nothing.
		char line[32];
		while (std::fgets(line, sizeof(line), reports) != nullptr) {
			const std::string text(line);
			if (!text.empty() && text.back() == '\n') {
				index = std::stol(text);
				expected[KeyOf(index)] = index;
				next = index + 1;
			}
		}
		std::fclose(reports);

		const Engine::Testing::LogCapture log;
		for (const auto& [key, reported] : expected) {
			SCOPED_TRACE(key);
			const std::string stored = PreferenceStore::GetString(key, "<absent>");
			const std::string reportedValue = reported % 97 == 0 ? "<absent>" : std::to_string(reported);
			// The one write the kill may have caught after its commit but before its report.
			const bool unreported =
			    KeyOf(next) == key && stored == (next % 97 == 0 ? "<absent>" : std::to_string(next));
			EXPECT_TRUE(stored == reportedValue || unreported) << "stored " << stored;
			if (unreported && stored != reportedValue) {
				expected[key] = next;
			}
		}
		EXPECT_EQ(log.CountContaining(LogType::Error, "[PreferenceStore]"), 0);
		// The next child goes on past the write the kill may have caught.
		++next;
	}
}

// Holds the store's write lock as another program would, until released.
class WriteLock {
public:
	explicit WriteLock(const std::filesystem::path& file) {
		sqlite3_open(file.c_str(), &m_Database);
		EXPECT_EQ(sqlite3_exec(m_Database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
	}
	~WriteLock() { Release(); }
	WriteLock(const WriteLock&) = delete;
	WriteLock& operator=(const WriteLock&) = delete;
	void Release() {
		if (m_Database != nullptr) {
			sqlite3_exec(m_Database, "COMMIT", nullptr, nullptr, nullptr);
			sqlite3_close(m_Database);
			m_Database = nullptr;
		}
	}

private:
	sqlite3* m_Database = nullptr;
};

TEST_F(PreferenceStoreFile, WritesRefusedByAHeldLockStayPendingUntilTheNextWriteOrSave) {
	PreferenceStore::SetString("kept", "before");
	PreferenceStore::SetString("doomed", "before");
	EXPECT_TRUE(PreferenceStore::Save());

	const Engine::Testing::LogCapture log;
	WriteLock lock(File());
	PreferenceStore::SetString("kept", "during the lock");
	PreferenceStore::DeleteKey("doomed");
	EXPECT_EQ(PreferenceStore::GetString("kept"), "during the lock");
	EXPECT_FALSE(PreferenceStore::Save()) << "nothing reached the disk while the lock was held";
	EXPECT_EQ(log.CountContaining(LogType::Error, "[PreferenceStore] Cannot write "), 3);
	EXPECT_EQ(ReadOnlyValue(File(), "kept"), "before");

	lock.Release();
	PreferenceStore::SetString("after", "the lock");
	// The next write took the refused ones with it, before any Save.
	EXPECT_EQ(ReadOnlyValue(File(), "kept"), "during the lock");
	EXPECT_EQ(ReadOnlyValue(File(), "doomed"), "<absent>");
	EXPECT_TRUE(PreferenceStore::Save());
	PreferenceStore::ReloadForTests();
	EXPECT_EQ(PreferenceStore::GetString("kept"), "during the lock");
	EXPECT_FALSE(PreferenceStore::HasKey("doomed"));
	EXPECT_EQ(PreferenceStore::GetString("after"), "the lock");
	EXPECT_EQ(log.CountContaining(LogType::Error, "[PreferenceStore]"), 3);
}
} // namespace
