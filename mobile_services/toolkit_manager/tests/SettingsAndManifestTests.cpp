/*
 * Tests how build settings and the toolkit manifest are read, changed and written. One fixture
 * gives the resources a folder of its own, so tests can supply good, partial, missing or broken
 * JSON; the shipped asset is tested without it. The group tests work in memory and check the order
 * and the joining of the lists, and the last test takes a manifest through resource, file and
 * back.
 */
#include "mobile_services/toolkit_manager/BuildSettings.h"
#include "mobile_services/toolkit_manager/ToolkitConfig.h"

#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"
#include "foundations/paths/TvfPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Engine::LogType;
using Engine::Testing::LogCapture;
using Tarvo::MobileToolkit::BuildSettings;
using Tarvo::MobileToolkit::MTSettingsFile;
using Tarvo::MobileToolkit::ToolkitConfig;

namespace {
// Resources read from a folder of the test's own.
class OwnAssets : public testing::Test {
protected:
	OwnAssets() {
		std::filesystem::create_directories(m_Folder.Path() / "Resources");
		// The variable has to be set before the reset, so that the resources are looked up in the
		// test's folder from then on.
		m_Environment.Set("BRENK_ASSETS_DIR", m_Folder.Path().string());
		Engine::Resources::ResetForTests();
	}
	~OwnAssets() override { Engine::Resources::ResetForTests(); }

	void Write(const std::string& relative, const std::string& text) const {
		// The parent folder is created first, because an output stream does not create folders.
		std::filesystem::create_directories((m_Folder.Path() / relative).parent_path());
		std::ofstream(m_Folder.Path() / relative) << text;
	}
	[[nodiscard]] const std::filesystem::path& Root() const { return m_Folder.Path(); }

private:
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::TestLoop m_Loop;
};
} // namespace

TEST(ShippedSettings, BuildSettingsAreReadFromTheShippedAssetWithoutComplaint) {
	Engine::Testing::TestLoop loop;
	// Drops what earlier tests may have loaded, so the asset is really read here.
	Engine::Resources::ResetForTests();
	// Capturing starts before the first read, so any complaint about the asset would be recorded.
	LogCapture log;
	const BuildSettings& settings = BuildSettings::GetSettings();
	EXPECT_FALSE(settings.IsPlaytestBuild);
	EXPECT_EQ(&settings, &BuildSettings::GetSettings()) << "the loader's one object";
	EXPECT_TRUE(log.Entries().empty());
}

TEST_F(OwnAssets, BuildSettingsTakeTheAuthoredValuesAndKeepDefaultsForMissingOrMistypedOnes) {
	// Two members have the right type, two are mistyped, and AutomaticallyGenerateManifest is
	// absent, so one asset covers all three cases.
	Write("Resources/MTBuildSettings.json",
	      R"({"IsPlaytestBuild": true, "InternationalBundleID": "com.mirrowick.brenk",
	          "AutomaticallyGenerateLink": "no", "ChineseProductName": 7})");
	const BuildSettings& settings = BuildSettings::GetSettings();
	EXPECT_TRUE(settings.IsPlaytestBuild);
	EXPECT_EQ(settings.GetChineseBundleID(), "com.mirrowick.brenkcn");
	// The text "no" is not a boolean, so the default of true remains; likewise the number 7 leaves
	// the product name empty.
	EXPECT_TRUE(settings.AutomaticallyGenerateLink);
	EXPECT_TRUE(settings.AutomaticallyGenerateManifest);
	EXPECT_EQ(settings.ChineseProductName, "");
}

TEST_F(OwnAssets, AMissingSettingsAssetLogsOneErrorAndGivesDefaults) {
	LogCapture log;
	// Each call must return usable defaults, but the first alone may log, since the path is then
	// known to be missing.
	for (int call = 0; call < 3; ++call) {
		const BuildSettings& settings = BuildSettings::GetSettings();
		EXPECT_FALSE(settings.IsPlaytestBuild);
		EXPECT_TRUE(settings.AutomaticallyGenerateManifest);
		EXPECT_EQ(settings.GetChineseBundleID(), "cn");
	}
	EXPECT_EQ(log.Count(LogType::Error, "[MTSettingsFile] The settings asset \"MTBuildSettings\" is missing from the "
	                                    "resources; using its default values"),
	          1);
	// Counts errors of any wording, so a second message from elsewhere in the loading path would
	// fail the test too.
	int errors = 0;
	for (const LogCapture::Entry& entry : log.Entries()) {
		errors += entry.Type == LogType::Error ? 1 : 0;
	}
	EXPECT_EQ(errors, 1);
}

TEST(ToolkitManifest, TheAdsListPutsAMainPlatformBeforeTheMediationPlatforms) {
	// An empty main platform must not leave an empty entry at the front of the list.
	const struct Case {
		const char* Main;
		std::vector<std::string> Expected;
	} cases[] = {{"", {"A", "B"}}, {"M", {"M", "A", "B"}}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Main);
		ToolkitConfig::Manifest manifest;
		manifest.FromJson(*Engine::Json::Parse(std::string(R"({"Ads": {"MainPlatform": ")") + c.Main +
		                                       R"(", "MediationPlatforms": ["A", "B"]}})"));
		EXPECT_EQ(manifest.Ads.GetEnabledFeatures(), c.Expected);
		// Mediation platforms alone are enough to enable the ads group, as the case without a main
		// platform shows.
		EXPECT_TRUE(manifest.Ads.IsEnabled());
		EXPECT_FALSE(manifest.SpecialAds.IsEnabled());
	}
	Tarvo::MobileToolkit::AdsFeatureGroup ads;
	EXPECT_FALSE(ads.IsEnabled());
	// The mediation platform is added first, yet the main one must still lead the list.
	ads.AddMediationPlatform("A");
	ads.SetMainPlatform("M");
	EXPECT_EQ(ads.GetEnabledFeatures(), (std::vector<std::string>{"M", "A"}));
	// The public list is changed directly, without a method that sets the dirty mark.
	ads.MediationPlatforms.push_back("B");
	EXPECT_EQ(ads.GetEnabledFeatures(), (std::vector<std::string>{"M", "A", "B"})) << "rebuilt on every request";
	ads.ClearAllMediation();
	// Removing from a list that is already empty must change nothing.
	ads.RemoveMediationPlatform("absent");
	EXPECT_EQ(ads.GetEnabledFeatures(), (std::vector<std::string>{"M"}));
}

TEST(ToolkitManifest, EnabledFeaturesAreTheUnionOfTheGroupsInGroupOrder) {
	ToolkitConfig::Manifest manifest;
	// Groups are filled in a different order from the one expected, and ga is in both Analytics
	// and Attribution. The result is max, floating, ga, firebase: group order decides, and the
	// second ga is dropped.
	manifest.Ads.SetMainPlatform("max");
	manifest.Analytics.AddFeature("ga");
	manifest.Analytics.AddFeature("firebase");
	manifest.Attribution.AddFeature("ga");
	manifest.SpecialAds.AddFeature("floating");
	// Removing an unknown name leaves ga and firebase in place.
	manifest.Analytics.RemoveFeature("absent");
	EXPECT_EQ(manifest.GetEnabledFeatures(), (std::vector<std::string>{"max", "floating", "ga", "firebase"}));
	EXPECT_TRUE(manifest.IsFeatureEnabled("firebase"));
	manifest.Analytics.RemoveFeature("firebase");
	EXPECT_FALSE(manifest.IsFeatureEnabled("firebase")) << "the set is rebuilt for the call";
}

TEST_F(OwnAssets, TheManifestIsSavedIndentedAndReadBackFromItsFileAndResource) {
	// The data folder and the resources share one root, but the paths differ: Get reads under
	// Resources, while Reload and Save use TarvoConfig/Resources.
	Tarvo::Core::Commons::TvfPath::SetDataFolder(Root().string());
	LogCapture log;
	EXPECT_EQ(ToolkitConfig::Get(true), nullptr) << "no resource yet";
	EXPECT_EQ(ToolkitConfig::Reload(), nullptr) << "no file yet";
	// Supplies the resource alone; the file for Reload does not exist until Save writes it.
	Write("Resources/Tarvo_LocalConfig.json", R"({"Analytics": {"EnabledFeatures": ["ga"]}})");
	ToolkitConfig::Manifest* loaded = ToolkitConfig::Get(true);
	ASSERT_NE(loaded, nullptr);
	EXPECT_EQ(ToolkitConfig::Get(), loaded) << "kept until a reload is asked";
	// Changed through the returned pointer, which refers to the kept manifest, so Save picks up
	// the edit.
	loaded->Ads.AddMediationPlatform("A");
	ToolkitConfig::Save();

	std::ifstream file(Root() / "TarvoConfig/Resources/Tarvo_LocalConfig.json");
	const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
	// The key must start its own line, indented by four spaces, which shows the indented form.
	EXPECT_NE(text.find("\n    \"Ads\""), std::string::npos) << text;
	EXPECT_LT(text.find("\"Ads\""), text.find("\"SpecialAds\""));
	ToolkitConfig::Manifest* reread = ToolkitConfig::Reload();
	ASSERT_NE(reread, nullptr);
	// The added A comes before ga because the ads group leads the list, and ga shows that the
	// loaded content was saved along with the edit.
	EXPECT_EQ(reread->GetEnabledFeatures(), (std::vector<std::string>{"A", "ga"}));

	Write("Resources/Tarvo_LocalConfig.json", "{ not json");
	// Resets the resources so that the next load meets the broken text.
	Engine::Resources::ResetForTests();
	EXPECT_EQ(ToolkitConfig::Get(true), nullptr);
	// The two failures at the start had no text to parse, so this message is expected once.
	EXPECT_EQ(log.CountContaining(LogType::Error, "[ToolkitConfig] Cannot read the manifest Tarvo_LocalConfig"), 1);
	// The data folder is static and outlives the fixture, so it is set back for the tests that
	// follow.
	Tarvo::Core::Commons::TvfPath::SetDataFolder("assets");
}
