/*
 * Runs the remote settings through their life: reads before Initialize, defaults after it, updates
 * inside the window, and the closed window after Timeout. Every test starts from the same small
 * settings asset and checks returned values together with the logged messages, because a failed
 * read shows itself only by an empty or default value and an error in the log.
 */
#include "mobile_services/remote_settings/RemoteSettings.h"

#include "mobile_services/analytics_testing/AnalyticsTestWorld.h"

#include "engine/app/Application.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::LogType;
using Tarvo::Analytics::RemoteSettings;

namespace {
// "lives" is declared twice with another default and another type, so a test can tell which
// declaration was kept: 3 as an Int, not 9 as a Float.
constexpr std::string_view SETTINGS = R"({"RemoteSettings": [
	{"Key": "title", "DefaultValue": "Trains", "VariableType": "String"},
	{"Key": "lives", "DefaultValue": "3", "VariableType": "Int"},
	{"Key": "speed", "DefaultValue": "0.5", "VariableType": "Float"},
	{"Key": "ratio", "DefaultValue": "0.5", "VariableType": "Double"},
	{"Key": "tutorial", "DefaultValue": "False", "VariableType": "Bool"},
	{"Key": "lives", "DefaultValue": "9", "VariableType": "Float"}]})";

const std::string ACCESS_ERROR = "[GameAnalyticsRemote] Error while accessing variable ";

struct RemoteStore : testing::Test {
	// Built before Log, so the capture does not see what setting up the world may log.
	Tarvo::Analytics::Testing::AnalyticsTestWorld World{SETTINGS};
	Engine::Testing::LogCapture Log;
};
} // namespace

TEST_F(RemoteStore, BeforeInitializeEveryReadIsUnknownAndEmpty) {
	EXPECT_FALSE(RemoteSettings::Initialized());
	EXPECT_TRUE(RemoteSettings::GetVariableKeys().empty());
	EXPECT_EQ(RemoteSettings::GetString("title"), std::nullopt);
	// The asset declares 3, but before Initialize the key is unknown and the read gives 0.
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 0);
	EXPECT_EQ(Log.Count(LogType::Error, ACCESS_ERROR + "title: Unknown variable title"), 1);
	EXPECT_EQ(Log.Count(LogType::Error, ACCESS_ERROR + "lives: Unknown variable lives"), 1);
}

TEST_F(RemoteStore, InitializeDeclaresTheDefaultsOnceEachAndTellsItsListeners) {
	// A counter and not a flag, so that a second raise would be noticed.
	int raised = 0;
	const Engine::Subscription subscription = RemoteSettings::OnInitialize().Subscribe([&] {
		++raised;
		EXPECT_TRUE(RemoteSettings::Initialized()) << "set before the raise";
	});
	RemoteSettings::Initialize();
	EXPECT_EQ(raised, 1);
	EXPECT_EQ(RemoteSettings::GetVariableKeys(),
	          (std::vector<std::string>{"title", "lives", "speed", "ratio", "tutorial"}));
	EXPECT_EQ(Log.CountContaining(LogType::Warning, "lives"), 1) << "the repeated key is reported";
	EXPECT_EQ(RemoteSettings::GetString("title"), "Trains");
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 3) << "the first declaration is kept";
	EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("speed"), 0.5f);
	EXPECT_DOUBLE_EQ(RemoteSettings::GetDouble("ratio"), 0.5);
	EXPECT_FALSE(RemoteSettings::GetBool("tutorial"));
}

TEST_F(RemoteStore, UndeclaredKeysAndWrongTypesLogTheErrorAndGiveTheEmptyValue) {
	RemoteSettings::Initialize();
	Log.Clear();
	EXPECT_EQ(RemoteSettings::GetInt("speed"), 0);
	EXPECT_EQ(RemoteSettings::GetString("lives"), std::nullopt);
	EXPECT_FALSE(RemoteSettings::GetBool("missing"));
	// A Float is not widened to a Double: the result is 0.0 and not the declared 0.5.
	EXPECT_DOUBLE_EQ(RemoteSettings::GetDouble("speed"), 0.0);
	EXPECT_EQ(Log.Count(LogType::Error, ACCESS_ERROR + "speed: Incorrect type Int. Expected Float"), 1);
	EXPECT_EQ(Log.Count(LogType::Error, ACCESS_ERROR + "lives: Incorrect type String. Expected Int"), 1);
	EXPECT_EQ(Log.Count(LogType::Error, ACCESS_ERROR + "missing: Unknown variable missing"), 1);
	EXPECT_EQ(Log.Count(LogType::Error, ACCESS_ERROR + "speed: Incorrect type Double. Expected Float"), 1);
}

TEST_F(RemoteStore, UpdatesInsideTheWindowChangeDeclaredValuesAndMissingOnesKeepTheirs) {
	RemoteSettings::Initialize();
	// Two of the five declared keys are given, so the other three warn below. "unknown" is not
	// declared and changes nothing.
	RemoteSettings::UpdateConfig({{"lives", "5"}, {"speed", "1.25"}, {"unknown", "x"}});
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 5);
	EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("speed"), 1.25f);
	EXPECT_EQ(RemoteSettings::GetString("title"), "Trains");
	EXPECT_EQ(Log.Count(LogType::Warning, "[RemoteSettings] Variable with key title has been defined in Corvel but not "
	                                      "found in Remote Config. Settings to default value Trains"),
	          1);
	EXPECT_EQ(Log.CountContaining(LogType::Warning, "not found in Remote Config"), 3) << "title, ratio, tutorial";

	RemoteSettings::Timeout();
	Log.Clear();
	RemoteSettings::UpdateConfig({{"lives", "7"}});
	// Still the 5 from the update inside the window: closing it neither takes the 7 nor goes back
	// to the default 3.
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 5) << "closed";
	EXPECT_EQ(Log.Count(LogType::Warning, "[RemoteSettings] Trying to update config after timeout. Ignoring values."),
	          1);
}

TEST_F(RemoteStore, BoolsAreFalseOnlyForTheWordFalse) {
	RemoteSettings::Initialize();
	// The declared default is "False", so each row that expects true also proves that its update
	// arrived.
	const struct Case {
		const char* Text;
		bool Expected;
	} cases[] = {{"False", false}, {"fALSE", false}, {"0", true}, {"", true}, {"no", true}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		// The window stays open, so each row replaces the text of the one before.
		RemoteSettings::UpdateConfig({{"tutorial", c.Text}});
		EXPECT_EQ(RemoteSettings::GetBool("tutorial"), c.Expected);
	}
}

TEST_F(RemoteStore, NumbersAreReadInTheInvariantCultureWhateverTheDevice) {
	// French writes a decimal comma. A parser that followed the device would fail on "0.5", both
	// as the value and as the default, and the reads would give 0.
	ASSERT_TRUE(Engine::Application::TrySetCurrentCulture("fr-FR"));
	RemoteSettings::Initialize();
	RemoteSettings::UpdateConfig({{"speed", "0.5"}, {"ratio", "0.5"}, {"lives", "-12"}});
	EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("speed"), 0.5f);
	EXPECT_DOUBLE_EQ(RemoteSettings::GetDouble("ratio"), 0.5);
	EXPECT_EQ(RemoteSettings::GetInt("lives"), -12);
	EXPECT_EQ(Log.CountContaining(LogType::Error, ACCESS_ERROR), 0);
	// The culture is not part of the fixture, so it is put back by hand for later tests.
	Engine::Application::SetCurrentCulture(Engine::Culture::Invariant());
}

TEST_F(RemoteStore, AValueThatDoesNotParseFallsBackToTheDeclaredDefault) {
	RemoteSettings::Initialize();
	// "1.5.2" begins like a number, but the whole text has to parse: the read gives the default
	// 0.5 and not 1.5.
	RemoteSettings::UpdateConfig({{"lives", "three"}, {"speed", "fast"}, {"ratio", "1.5.2"}});
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 3);
	EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("speed"), 0.5f);
	EXPECT_DOUBLE_EQ(RemoteSettings::GetDouble("ratio"), 0.5);
	// One error for each key: the failed value is logged, while the default that replaces it
	// parses quietly.
	EXPECT_EQ(Log.CountContaining(LogType::Error, ACCESS_ERROR + "lives: "), 1);
	EXPECT_EQ(Log.CountContaining(LogType::Error, ACCESS_ERROR + "speed: "), 1);
	EXPECT_EQ(Log.CountContaining(LogType::Error, ACCESS_ERROR + "ratio: "), 1);
}
