/*
 * Checks that a level-based game manager stores its record on pause, resume and quit, sends win
 * and lose events with the record's level, and reads its state through a game type. Tests on the
 * GameWorld fixture start with new folders, a reloaded store and an empty s_Analytics, which
 * LevelEvents then fills. The storing test starts this same binary again as a child process, so
 * the record is read from the store's file and not from memory. The child learns the coins to
 * expect from an environment variable, and its exit status carries the result back.
 */
#include "game_template/core/LevelBasedGameManager.h"
#include "game_template/core/StateManager.h"

#include "game_template/save_system/Save.h"
#include "game_template/save_system/Serializer.h"

#include "mobile_services/analytics/AnalyticsPlatform.h"
#include "mobile_services/analytics/TvAnalytics.h"

#include "sdks/engine_analytics/EngineAnalyticsService.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/app/Application.h"
#include "engine/core/ApplicationLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

using Engine::ApplicationLifecycle;
using Engine::LogType;
using Engine::PreferenceStore;
using Quennel::GameTemplate::GameType;
using Quennel::GameTemplate::LevelBasedGameManager;
using Quennel::GameTemplate::State;
using Quennel::GameTemplate::StateManager;
using Quennel::SaveSystem::BaseData;
using Quennel::SaveSystem::LevelBasedData;
using Quennel::SaveSystem::Save;
using Quennel::SaveSystem::Serializer;

namespace {
struct Data final : LevelBasedData {
	std::vector<bool> WagonSkinsUnlocked;
	[[nodiscard]] std::string_view XmlTypeName() const override { return "Data"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override {
		// The base class visits its inherited fields first; without this call only
		// WagonSkinsUnlocked would be visited.
		LevelBasedData::VisitXmlFields(visitor);
		visitor.Field("WagonSkinsUnlocked", WagonSkinsUnlocked);
	}
};

class GameManager final : public LevelBasedGameManager<GameManager, Data> {};

// Shared by LevelEvents and the tests, and emptied by the GameWorld constructor, so a test can
// compare the whole list and not just its end.
std::vector<std::string> s_Analytics;

// A backend writing the level events that reached it with their parameters' names.
class LevelEvents final : public Tarvo::Analytics::AnalyticsPlatform {
public:
	void SetConsent(bool) override {}
	void GDPRForgetUser() override {}
	void LogEvent(std::string_view) override {}
	// Builds one line from the name and each parameter: level_success with index 4 becomes
	// "level_success index=4". A value that is not an int32_t is written as "?", because std::get
	// throws when the variant holds another type.
	void LogEvent(const std::string_view eventName, const Tarvo::Analytics::AnalyticsData& data) override {
		std::string line(eventName);
		for (const auto& [name, value] : data) {
			line += " " + name + "=" +
			        (std::holds_alternative<int32_t>(value) ? std::to_string(std::get<int32_t>(value)) : "?");
		}
		s_Analytics.push_back(line);
	}
	// Goes through the overload above, so the float leaves no trace in the line.
	void LogEvent(const std::string_view eventName, const Tarvo::Analytics::AnalyticsData& data, float) override {
		LogEvent(eventName, data);
	}
};

// A fresh engine with its own data folder (store and SDK records) and assets folder.
class GameWorld : public testing::Test {
protected:
	// The assets folder, its settings file and the variable that names it are in place before the
	// resets, so what is loaded after them comes from this test's folders.
	GameWorld() {
		std::filesystem::create_directories(m_Assets.Path() / "Resources");
		std::ofstream(m_Assets.Path() / "Resources/MTAnalyticsSettings.json") << R"({"SendAnalyticsInDebug": true})";
		Sdk.Environment.Set("BRENK_ASSETS_DIR", m_Assets.Path().string());
		Engine::Resources::ResetForTests();
		PreferenceStore::ReloadForTests();
		s_Analytics.clear();
	}
	// A destructor's body runs before the members are destroyed, so both resets happen while the
	// temporary folders still exist.
	~GameWorld() override {
		PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
	}

	Sdks::Testing::SdkTestEnvironment Sdk;

private:
	Engine::Testing::TemporaryFolder m_Assets;
};

// Another process opens the store from its file and reads the record back: a stored record survives the run.
void ExpectReadBackByANewProcess(const int coins) {
	const std::string filter = "--gtest_filter=ChildProcess.ReadsTheStoredRecord";
	const std::string expected = "BRENK_EXPECTED_COINS=" + std::to_string(coins);
	// The expected coins go in before the inherited entries, so a search from the front meets this
	// value first even if the variable was already set.
	std::vector<std::string> environment{expected};
	for (char** entry = environ; *entry != nullptr; ++entry) {
		environment.emplace_back(*entry);
	}
	std::vector<char*> envp;
	// Pointers are taken only once the vector is complete: growing it moves the strings, and a
	// short string keeps its characters inside itself.
	for (std::string& entry : environment) {
		envp.push_back(entry.data());
	}
	// posix_spawn finds the end of the environment by this null pointer.
	envp.push_back(nullptr);
	std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
	char* argv[] = {self.data(), const_cast<char*>(filter.c_str()), nullptr};
	pid_t child = 0;
	// posix_spawn returns the error number itself, 0 meaning success. A failed ASSERT leaves only
	// this helper, and the calling test goes on.
	ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	// WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first.
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the new process read another record";
}
} // namespace

// The child's half of the storing test. It uses no fixture, since GameWorld would set up folders
// of its own instead of reading the parent's store. In an ordinary run the variable is not set and
// the test skips itself.
TEST(ChildProcess, ReadsTheStoredRecord) {
	const char* const expected = std::getenv("BRENK_EXPECTED_COINS");
	if (expected == nullptr) {
		GTEST_SKIP() << "run by the pause and quit test in a process of its own";
	}
	const std::unique_ptr<Data> read = Serializer::Deserialize<Data>(PreferenceStore::GetString(Save::KEYNAME));
	ASSERT_NE(read, nullptr);
	EXPECT_EQ(read->coins, std::atoi(expected));
	EXPECT_EQ(read->version, Engine::Application::Version());
	// Must match the skins set in the pause, resume and quit test; only the coins are passed to
	// the child.
	EXPECT_EQ(read->WagonSkinsUnlocked, (std::vector<bool>{true, false}));
}

TEST_F(GameWorld, PauseResumeAndQuitEachStoreTheWholeRecordWithTheApplicationsVersion) {
	Engine::SceneObject::Create("Game").AddComponent<GameManager>();
	Data& record = Save::Load<Data>(nullptr, Save::KEYNAME);
	record.WagonSkinsUnlocked = {true, false};
	const struct Step {
		const char* Name;
		void (*Notify)();
		int Coins;
	} steps[] = {
	    {"pause", [] { ApplicationLifecycle::NotifyPause(true); }, 10},
	    {"resume", [] { ApplicationLifecycle::NotifyPause(false); }, 20},
	    {"quit", [] { ApplicationLifecycle::NotifyQuit(); }, 30},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.Name);
		// New coins and a spoiled version for each step: a notice that stored nothing would leave
		// the previous step's coins in the file, and one that did not set the version would leave
		// "stale".
		record.coins = step.Coins;
		record.version = "stale";
		step.Notify();
		EXPECT_EQ(record.version, Engine::Application::Version());
		ExpectReadBackByANewProcess(step.Coins);
	}
}

TEST_F(GameWorld, ANoticeBeforeAnyRecordIsLoggedAndStoresNothing) {
	Engine::SceneObject::Create("Game").AddComponent<GameManager>();
	Engine::Testing::LogCapture log;
	ApplicationLifecycle::NotifyPause(true);
	ApplicationLifecycle::NotifyQuit();
	EXPECT_FALSE(PreferenceStore::HasKey("SAVE"));
	EXPECT_EQ(log.Count(LogType::Error, "[Save] PrepareSaveAndStore: no record was loaded, nothing is stored"), 2);
}

TEST_F(GameWorld, BaseWinAndLoseSendTheRecordsLevelOnly) {
	Tarvo::Analytics::TvAnalytics::AddAnalyticsPlatform<LevelEvents>();
	Tarvo::Analytics::TvAnalytics::Initialize();
	GameManager& manager = Engine::SceneObject::Create("Game").AddComponent<GameManager>();
	Engine::Testing::LogCapture log;
	manager.Win();
	EXPECT_EQ(log.Count(LogType::Error, "[GameManager] Win before any record was loaded, nothing is sent"), 1);
	// The record exists from here on, so the next Win sends its level, 4.
	Save::Load<Data>(nullptr, Save::KEYNAME).level = 4;
	manager.Win();
	// Reaches the record loaded above through BaseData, and Lose then reports the new level, 5.
	BaseData::GetInstance<Data>()->level = 5;
	manager.Lose();
	EXPECT_EQ(s_Analytics, (std::vector<std::string>{"level_success index=4", "level_fail index=5"}));
	std::vector<std::string> recorded;
	for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
	         Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
		const Engine::Json* parameters = event.Find("parameters");
		recorded.push_back(event.GetString("name") + (parameters != nullptr ? " " + parameters->Dump() : ""));
	}
	// The refused first Win left no entry here either. An event without parameters, such as
	// session_start, is written as its name alone.
	EXPECT_EQ(recorded, (std::vector<std::string>{
	                        "session_start",
	                        R"(level_success [{"name":"index","kind":"int32","value":4}])",
	                        R"(level_fail [{"name":"index","kind":"int32","value":5}])",
	                    }));
}

TEST_F(GameWorld, TheStateIsReadThroughTheGameTypeAndAMissingLinkReadsMenuWithAnError) {
	GameManager& manager = Engine::SceneObject::Create("Game").AddComponent<GameManager>();
	StateManager& states = Engine::SceneObject::Create("States").AddComponent<StateManager>();
	Engine::Testing::LogCapture log;
	EXPECT_EQ(manager.GetState(), State::MENU);
	EXPECT_EQ(log.Count(LogType::Error, "[GameManager] No GameType is set, the state reads as MENU"), 1);
	GameType gameType;
	gameType.m_name = "Sample";
	manager.gameType = &gameType;
	EXPECT_EQ(manager.GetState(), State::MENU);
	EXPECT_EQ(
	    log.Count(LogType::Error, "[GameManager] The GameType Sample holds no state manager, the state reads as MENU"),
	    1);
	// The state manager alone is enough to read the state; the screen manager may be null.
	gameType.Init(&states, nullptr);
	states.ChangeState(State::CHEST_ROOM);
	EXPECT_EQ(manager.GetState(), State::CHEST_ROOM);
	EXPECT_EQ(manager.GetGameType(), &gameType);
}
