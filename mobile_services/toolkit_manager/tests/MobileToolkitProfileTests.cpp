/*
 * Checks what the profile keeps in memory and what reaches the preference file. The fixture points
 * the store at a temporary folder and can imitate a new launch by resetting the engine and
 * reloading the store. Some checks go through the profile, others read the SQLite file or the
 * stored strings directly, so that the stored form is tested as well.
 */
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/app/Application.h"
#include "engine/core/EngineState.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"
#include "foundations/prefs_fields/PrefsField.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using Engine::PreferenceStore;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;
using AskConsentBehaviour = MobileToolkitProfile::AskConsentBehaviour;

namespace {
// Worked by hand from the stored format: the header, a string record of "AskConsent", the end record.
constexpr const char* ASK_CONSENT_KEY = "AAEAAAD/////AQAAAAAAAAAGAQAAAApBc2tDb25zZW50Cw==";
constexpr const char* ADS_CONSENT_KEY = "AAEAAAD/////AQAAAAAAAAAGAQAAAApBZHNDb25zZW50Cw==";
// The header, the library record of the toolkit, the enumeration record with value__ = 0, the end record.
constexpr const char* ASK_CONSENT_DEFAULT =
    "AAEAAAD/////AQAAAAAAAAAMAgAAAEpUYXJ2by5Nb2JpbGVUb29sa2l0LCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9bmV1dHJhbCwgUHVibGlj"
    "S2V5VG9rZW49bnVsbAUBAAAAQ1RhcnZvLk1vYmlsZVRvb2xraXQuQ29tbW9uLk1vYmlsZVRvb2xraXRQcm9maWxlK0Fza0NvbnNlbnRCZWhhdmlv"
    "dXIBAAAAB3ZhbHVlX18ACAIAAAAAAAAACw==";
constexpr const char* BOOL_FALSE = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";
constexpr const char* BOOL_TRUE = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";

class ProfileStore : public testing::Test {
protected:
	// Members are built in declaration order: folder, environment, loop. The comma expression sets
	// the data folder before the loop exists and then yields 0.02f as the loop's argument.
	ProfileStore() : m_Loop((m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string()), 0.02f)) {
		PreferenceStore::ReloadForTests();
	}
	// The destructor body runs before the members are destroyed, so the store is reloaded while
	// the folder and the variable still exist.
	~ProfileStore() override { PreferenceStore::ReloadForTests(); }

	// A new launch: the profile and the store are read again from the file.
	static void Restart() {
		Engine::EngineState::Reset();
		PreferenceStore::ReloadForTests();
	}
	[[nodiscard]] std::vector<std::string> KeysInWriteOrder() const {
		std::vector<std::string> keys;
		sqlite3* database = nullptr;
		const std::string file = (m_Folder.Path() / "prefs.sqlite").string();
		// The file is opened directly, so the keys come from disk and not from the store's memory.
		// Read-only mode fails on a missing file instead of creating one, and the result is then
		// an empty list.
		if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
			sqlite3_stmt* select = nullptr;
			// For rows inserted one after another the rowid grows, so sorting by it gives the
			// order of writing.
			sqlite3_prepare_v2(database, "SELECT key FROM prefs ORDER BY rowid", -1, &select, nullptr);
			// A failed prepare leaves the statement null; the loop is then skipped, and finalising
			// null does nothing.
			while (select != nullptr && sqlite3_step(select) == SQLITE_ROW) {
				keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
			}
			sqlite3_finalize(select);
		}
		// Also needed after a failed open, because SQLite usually returns a handle even then.
		sqlite3_close(database);
		return keys;
	}
	static std::string Stored(const std::string_view name) {
		// The fallback text tells an absent key apart from a stored value.
		return PreferenceStore::GetString(Tarvo::PrefsFields::PrefsStore::Key(name), "#NULL#");
	}

private:
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::TestLoop m_Loop;
};
} // namespace

TEST_F(ProfileStore, AFirstLaunchWritesEveryKeyWithItsDefaultInTableOrder) {
	// The first access builds the profile, and that alone must write the keys; no setter is called
	// in this test.
	const MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	EXPECT_EQ(profile.AskConsent(), AskConsentBehaviour::Default);
	EXPECT_FALSE(profile.AdsConsent());
	EXPECT_FALSE(profile.AnalyticsConsent());
	EXPECT_EQ(profile.AdsInterSeenCount(), 0);
	EXPECT_EQ(profile.AdsRewardedSeenCount(), 0);
	EXPECT_EQ(profile.FirebaseRemoteLatestVersion(), "");
	EXPECT_FALSE(profile.RegisteredForAttribution());
	EXPECT_EQ(profile.RegisteredForAttributionTimestamp(), 0.0);

	std::vector<std::string> expected;
	for (const char* name :
	     {"AdsInterSeen", "AdsRewardedSeen", "FirebaseRemoteLatestVersion", "RegisteredForAttribution",
	      "RegisteredForAttributionTS", "AskConsent", "AdsConsent", "AnalyticsConsent"}) {
		expected.push_back(Tarvo::PrefsFields::PrefsStore::Key(name));
	}
	EXPECT_EQ(KeysInWriteOrder(), expected);
	// Entries 5 and 6 of the list, counted from zero, are AskConsent and AdsConsent. Comparing
	// them with fixed strings also tests Key itself, which built both sides of the check before.
	EXPECT_EQ(expected[5], ASK_CONSENT_KEY);
	EXPECT_EQ(expected[6], ADS_CONSENT_KEY);
	EXPECT_EQ(PreferenceStore::GetString(ASK_CONSENT_KEY), ASK_CONSENT_DEFAULT);
	EXPECT_EQ(PreferenceStore::GetString(ADS_CONSENT_KEY), BOOL_FALSE);
}

TEST_F(ProfileStore, SetConsentIsOnDiskWhenItReturns) {
	(void)MobileToolkitProfile::Instance();
	// The profile exists before the fork, so its defaults are already written and the child adds
	// nothing but the consent answer.
	const pid_t child = fork();
	ASSERT_NE(child, -1);
	if (child == 0) {
		MobileToolkitProfile::Instance().SetConsent(false, true);
		// SIGKILL cannot be caught, so no destructor or exit handler can write anything late, and
		// the child never reaches the parent's checks.
		raise(SIGKILL);
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	// Confirms that the child died from a signal and did not leave by a normal exit.
	ASSERT_TRUE(WIFSIGNALED(status));

	// The parent still holds the defaults in memory, so it must read the file again to see what
	// the child wrote.
	Restart();
	const MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	// False is also the default for ads; the analytics value and HasAsked are what prove that the
	// write arrived.
	EXPECT_FALSE(profile.AdsConsent());
	EXPECT_TRUE(profile.AnalyticsConsent());
	EXPECT_EQ(profile.AskConsent(), AskConsentBehaviour::HasAsked);
	EXPECT_EQ(Stored("AnalyticsConsent"), BOOL_TRUE);
}

TEST_F(ProfileStore, EnforcedConsentLivesInMemoryOnly) {
	// A stored refusal differs from the enforced values in all three fields, so a leak to disk
	// would show after the restart.
	MobileToolkitProfile::Instance().SetConsent(false, false);
	MobileToolkitProfile::Instance().EnforceGDPR();
	EXPECT_EQ(MobileToolkitProfile::Instance().AskConsent(), AskConsentBehaviour::ShouldAsk);
	EXPECT_TRUE(MobileToolkitProfile::Instance().AdsConsent());
	EXPECT_TRUE(MobileToolkitProfile::Instance().AnalyticsConsent());
	// Other values written meanwhile must not carry the enforced ones along.
	MobileToolkitProfile::Instance().AdInterSeen();

	Restart();
	// The refusal returns while the counter is 1, so saving the counter wrote its own field and
	// left the enforced ones out.
	EXPECT_EQ(MobileToolkitProfile::Instance().AskConsent(), AskConsentBehaviour::HasAsked);
	EXPECT_FALSE(MobileToolkitProfile::Instance().AdsConsent());
	EXPECT_FALSE(MobileToolkitProfile::Instance().AnalyticsConsent());
	EXPECT_EQ(MobileToolkitProfile::Instance().AdsInterSeenCount(), 1);
}

TEST_F(ProfileStore, CountersAttributionAndVersionSurviveARestart) {
	MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	profile.AdInterSeen();
	profile.AdInterSeen();
	profile.AdRewardedSeen();
	EXPECT_EQ(profile.AdsInterSeenCount(), 2) << "a seen handler reads the ad just counted";
	// Two days, 172800 seconds, is more than the offset of any time zone, so the local timestamp
	// stays above this bound while the default of 0.0 falls far below it.
	const double before = static_cast<double>(std::time(nullptr)) - 86400.0 * 2;
	profile.RegisterForAttribution();
	profile.UpdateFirebaseRemoteLatestVersion();

	Restart();
	const MobileToolkitProfile& again = MobileToolkitProfile::Instance();
	// Two interstitials and one rewarded ad were counted, so swapped counters would fail here.
	EXPECT_EQ(again.AdsInterSeenCount(), 2);
	EXPECT_EQ(again.AdsRewardedSeenCount(), 1);
	EXPECT_TRUE(again.RegisteredForAttribution());
	// A local-clock timestamp: within a day of UTC either way, and never the default.
	EXPECT_GT(again.RegisteredForAttributionTimestamp(), before);
	EXPECT_EQ(again.FirebaseRemoteLatestVersion(), Engine::Application::Version());
}
