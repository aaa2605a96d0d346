/*
 * Tests the application-wide settings: data folder, system language, culture, opened addresses and
 * the development-build flag. Several of these are static state that outlives a test, so the tests
 * clear, reset or restore what they change. Environment variables are changed through
 * ScopedEnvironment, and the expected warnings and log lines are counted through LogCapture.
 */
#include "engine/app/Application.h"

#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {
using Engine::Application;
using Engine::Language;

using Engine::Testing::ScopedEnvironment;

// Keeps "not set" (nullopt) apart from "set but empty", which the data path cases test separately.
void SetOrUnset(ScopedEnvironment& environment, const std::string& name, const std::optional<std::string>& value) {
	if (value) {
		environment.Set(name, *value);
	} else {
		environment.Unset(name);
	}
}

TEST(ApplicationDataPath, FollowsTheOverrideThenXdgThenHomeAndCreatesTheFolder) {
	const Engine::Testing::TemporaryFolder folder;
	const std::string root = folder.Path().string();
	const struct Case {
		const char* Name;
		std::optional<std::string> DataDir;
		std::optional<std::string> XdgDataHome;
		std::string Expected;
	} cases[] = {
	    {"override wins", root + "/override/a", root + "/xdg", root + "/override/a"},
	    {"absolute XDG folder", std::nullopt, root + "/xdg", root + "/xdg/Brenk"},
	    {"no XDG folder", std::nullopt, std::nullopt, root + "/home/.local/share/Brenk"},
	    {"relative XDG folder is ignored", std::nullopt, "relative", root + "/home/.local/share/Brenk"},
	    {"empty override is ignored", "", std::nullopt, root + "/home/.local/share/Brenk"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ScopedEnvironment environment;
		// Both variables are written or removed in every case, so values inherited from the shell
		// that runs the tests cannot decide the outcome.
		SetOrUnset(environment, "BRENK_DATA_DIR", c.DataDir);
		SetOrUnset(environment, "XDG_DATA_HOME", c.XdgDataHome);
		environment.Set("HOME", root + "/home");
		// The path must be asked for before the folder is checked, because this call is what
		// creates it.
		const std::string path = Application::PersistentDataPath();
		EXPECT_EQ(path, c.Expected);
		EXPECT_TRUE(std::filesystem::is_directory(path));
	}
}

TEST(ApplicationLanguage, LocaleNamesMapToTheirLanguage) {
	// The rows cover full names, bare languages, and encoding or modifier suffixes. For Chinese
	// the region decides: TW and HK give Traditional, CN Simplified, and a bare "zh" the general
	// value. "frr_DE" guards against matching only the first two letters, which would make it
	// French. "C" and "POSIX" count as English, while an empty name is Unknown.
	const struct Case {
		const char* Locale;
		Language Expected;
	} cases[] = {
	    {"fr_FR.UTF-8", Language::French},
	    {"de_AT@euro", Language::German},
	    {"en_GB.UTF-8", Language::English},
	    {"it_IT", Language::Italian},
	    {"es", Language::Spanish},
	    {"pt_BR.UTF-8", Language::Portuguese},
	    {"zh_CN.UTF-8", Language::ChineseSimplified},
	    {"zh_TW.UTF-8", Language::ChineseTraditional},
	    {"zh_HK", Language::ChineseTraditional},
	    {"zh", Language::Chinese},
	    {"C", Language::English},
	    {"C.UTF-8", Language::English},
	    {"POSIX", Language::English},
	    {"ja_JP.UTF-8", Language::Unknown},
	    {"frr_DE", Language::Unknown},
	    {"", Language::Unknown},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Locale);
		EXPECT_EQ(Application::LanguageFromLocaleName(c.Locale), c.Expected);
	}
}

TEST(ApplicationLanguage, EnvironmentPrecedenceAndTestOverride) {
	ScopedEnvironment environment;
	// Three different languages are set at once, so each result shows which variable was used.
	// They are then taken away from the strongest down: LC_ALL, LC_MESSAGES, LANG.
	environment.Set("LC_ALL", "fr_FR.UTF-8");
	environment.Set("LC_MESSAGES", "it_IT.UTF-8");
	environment.Set("LANG", "de_DE.UTF-8");
	EXPECT_EQ(Application::SystemLanguage(), Language::French);
	// An empty LC_ALL has to count as unset; otherwise the result would be Unknown instead of
	// Italian.
	environment.Set("LC_ALL", "");
	EXPECT_EQ(Application::SystemLanguage(), Language::Italian);
	environment.Unset("LC_MESSAGES");
	EXPECT_EQ(Application::SystemLanguage(), Language::German);
	environment.Unset("LANG");
	EXPECT_EQ(Application::SystemLanguage(), Language::Unknown);

	Application::SetSystemLanguage(Language::ChineseSimplified);
	// LANG changes while the override is in force. The override must hide it, and after the reset
	// Spanish must appear, which shows that the environment is read again and no earlier answer is
	// kept.
	environment.Set("LANG", "es_ES.UTF-8");
	EXPECT_EQ(Application::SystemLanguage(), Language::ChineseSimplified);
	Application::ResetSystemLanguage();
	EXPECT_EQ(Application::SystemLanguage(), Language::Spanish);
}

TEST(ApplicationCulture, InvariantUntilSetAndUnknownNamesLeaveItUnchanged) {
	// Relies on no earlier test in the same process having left a culture set.
	EXPECT_TRUE(Application::CurrentCulture().IsInvariant());
	EXPECT_EQ(Application::CurrentCulture().DecimalSeparator, ".");
	EXPECT_EQ(Application::CurrentCulture().GroupSeparator, ",");

	// Differs from the table's name in both case and separator, yet the stored name must come out
	// as "fr-FR".
	ASSERT_TRUE(Application::TrySetCurrentCulture("fr_fr"));
	EXPECT_EQ(Application::CurrentCulture().Name, "fr-FR");
	EXPECT_EQ(Application::CurrentCulture().DecimalSeparator, ",");
	EXPECT_EQ(Application::CurrentCulture().GroupSeparator, "\u00a0");

	// The capture starts before the failing call so that it sees the warning.
	const Engine::Testing::LogCapture log;
	EXPECT_FALSE(Application::TrySetCurrentCulture("xx-YY"));
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[Application] Unknown culture xx-YY, culture unchanged"), 1);
	EXPECT_EQ(Application::CurrentCulture().Name, "fr-FR");

	ASSERT_TRUE(Application::TrySetCurrentCulture("de-DE"));
	EXPECT_EQ(Application::CurrentCulture().GroupSeparator, ".");
	// Restores the shared culture for whatever runs next in this process.
	Application::SetCurrentCulture(Engine::Culture::Invariant());
	EXPECT_TRUE(Application::CurrentCulture().IsInvariant());
}

TEST(ApplicationOpenURL, RecordsAndLogsEveryAddressInOrder) {
	// The record is shared by the whole process, so addresses from earlier tests would break the
	// exact comparison below.
	Application::ClearOpenedURLs();
	const Engine::Testing::LogCapture log;
	Application::OpenURL("https://example.org/privacy");
	// A scheme other than https must be recorded just the same.
	Application::OpenURL("market://details?id=com.example.brenk");
	const std::vector<std::string> expected{"https://example.org/privacy", "market://details?id=com.example.brenk"};
	EXPECT_EQ(Application::OpenedURLs(), expected);
	EXPECT_EQ(log.Count(Engine::LogType::Log, "[Application] OpenURL https://example.org/privacy"), 1);
	Application::ClearOpenedURLs();
	EXPECT_TRUE(Application::OpenedURLs().empty());
}
TEST(ApplicationDevelopmentBuild, TestOverrideWinsUntilDropped) {
#ifdef BRENK_DEBUG
	constexpr bool BUILT_AS_DEVELOPMENT = true;
#else
	constexpr bool BUILT_AS_DEVELOPMENT = false;
#endif
	EXPECT_EQ(Application::IsDevelopmentBuild(), BUILT_AS_DEVELOPMENT);
	// The override is the opposite of the built-in value, so it can be told apart from the default
	// in either build configuration.
	Application::SetDevelopmentBuildForTests(!BUILT_AS_DEVELOPMENT);
	EXPECT_EQ(Application::IsDevelopmentBuild(), !BUILT_AS_DEVELOPMENT);
	Application::SetDevelopmentBuildForTests(std::nullopt);
	EXPECT_EQ(Application::IsDevelopmentBuild(), BUILT_AS_DEVELOPMENT);
}
} // namespace
