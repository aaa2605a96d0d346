/*
 * Checks how the ad settings asset is read: the move of earlier placement tables, typed reads with
 * their defaults, the filling of a platform's fields, and the choice of a platform by name. The
 * fixture's Load writes JSON into the test world and returns the settings read from it, and a log
 * capture counts the warnings that go with a fallback. FieldPlatform supplies a target for each
 * typed read.
 */
#include "AdWorld.h"

#include "mobile_services/ads/AdSettings.h"

#include "engine/app/Application.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using Engine::LogType;
using namespace Tarvo::MobileToolkit::Ads;
using namespace Tarvo::MobileToolkit::Ads::Testing;

namespace {
enum class Corner : int32_t { First = 0, Second = 1, Third = 2 };

// A platform with one settings field of each kind the loader knows, and one it leaves alone.
class FieldPlatform : public ScriptedPlatform {
public:
	std::vector<AdSettingsField> SettingsFields() override {
		const AdSettingsAttribute mark("Shown", "Category", "");
		// The entries point into this object and the setter captures it, so the list must not
		// outlive the platform.
		return {{"m_Count", mark, &Count},
		        {"m_Key", mark, &Key},
		        {"m_On", mark, &On},
		        {"m_Scale", mark, &Scale},
		        {"m_Corner", mark, [this](const int32_t v) { Where = Corner(v); }},
		        {"m_Tint", mark, &Tint}};
	}
	// These starting values all differ from the loader's defaults, so a field that the loader
	// skipped would be noticed.
	int32_t Count = 7;
	std::string Key = "kept";
	bool On = true;
	float Scale = 9.0f;
	Corner Where = Corner::Third;
	Engine::Color Tint = Engine::Color::white;
};

struct Settings : testing::Test {
	AdWorld World;
	Engine::Testing::LogCapture Log;
	// Called more than once within a test, so the settings have to follow the rewritten asset.
	const AdSettings& Load(const std::string& json) {
		World.World.WriteAsset("MTAdSettings", json);
		return AdSettings::GetSettings();
	}
};
} // namespace

TEST_F(Settings, EarlierPlacementTablesMoveIntoThePlacementTablesAndEmptyOnesGetBothDefaults) {
	const AdSettings& settings = Load(
	    R"({"m_InterstitialPlacements_Android": {"keys": ["level_end"], "values": ["id-1"]},)"
	    R"( "m_NewInterstitialPlacements_Android": {"keys": [], "values": []},)"
	    R"( "m_NewRewardedPlacements_Android": {"keys": ["shop"], "values": [{"InternationalPlacementID": "r"}]}})");
	EXPECT_EQ(settings.m_InterstitialPlacements_Android->Count(), 0);
	const PlacementDictionary& inter = settings.GetPlacementDictionary(AdType::Interstitial);
	EXPECT_EQ(inter.Count(), 1) << "a moved table gets no defaults";
	// An earlier table holds plain texts: "id-1" becomes the international ID, and the Chinese one
	// is filled with "default".
	EXPECT_EQ(inter["level_end"].InternationalPlacementID, "id-1");
	EXPECT_EQ(inter["level_end"].ChinesePlacementID, "default");
	// Authored without defaults, the table still has both after the load.
	const PlacementDictionary& rewarded = settings.GetPlacementDictionary(AdType::RewardedVideo);
	// The authored "shop" entry plus the two added defaults.
	EXPECT_EQ(rewarded.Count(), 3);
	EXPECT_EQ(rewarded["default_lq"].InternationalPlacementID, "default_lq");
	// An unknown name falls back to the "default" entry, whose ID is also "default".
	EXPECT_EQ(settings.GetPlacementID(AdType::RewardedVideo, "missing"), "default");
	EXPECT_EQ(settings.GetPlacementID(AdType::RewardedVideo, "shop"), "r");
	// Compares addresses: a platform other than Android, here the Linux player, gets the very
	// table kept for iOS.
	EXPECT_EQ(&settings.GetPlacementDictionary(Engine::Platform::LinuxPlayer, AdType::Banner),
	          settings.m_NewBannerPlacements_iOS.get());
	// The moved table holds "level_end" alone, so the fallback finds no "default" entry and
	// throws.
	EXPECT_THROW((void)settings.GetPlacementID(AdType::Interstitial, "missing"), std::out_of_range)
	    << "no default entry in a moved table";
	EXPECT_THROW((void)settings.GetOldPlacementDictionary(AdType::FloatingSpace), std::invalid_argument);
}

TEST_F(Settings, TheSettingsTableReadsInvariantTextsAndGivesTheDefaultForTextsThatDoNotParse) {
	// German writes a decimal comma, so a read that followed the culture would take "1,5" and fail
	// on "1.5"; the test expects the reverse.
	ASSERT_TRUE(Engine::Application::TrySetCurrentCulture("de-DE"));
	const AdSettings& settings =
	    Load(R"({"m_Settings": {"keys": ["i", "f", "b", "c", "badI", "badF", "shortC", "lower"],)"
	         R"( "values": ["-42", "1.5", "True", "255128000051", "12x", "1,5", "25512800", "true"]}})");
	EXPECT_EQ(settings.GetSettingsAsInt("i", 0), -42);
	EXPECT_EQ(settings.GetSettingsAsFloat("f", 0.0f), 1.5f);
	EXPECT_TRUE(settings.GetSettingsAsBool("b", false));
	EXPECT_FALSE(settings.GetSettingsAsBool("lower", true)) << "only \"True\" is true";
	// Twelve digits make four channels of three: 255, 128, 000 and 051, each divided by 255, which
	// gives an alpha of 0.2. "25512800" has eight digits and is refused.
	const Engine::Color color = settings.GetSettingsAsColor("c", Engine::Color::black);
	EXPECT_EQ(color.r, 1.0f);
	EXPECT_EQ(color.g, 128.0f / 255.0f);
	EXPECT_EQ(color.b, 0.0f);
	EXPECT_EQ(color.a, 51.0f / 255.0f);
	EXPECT_EQ(settings.GetSettingsAsInt("badI", 3), 3);
	EXPECT_EQ(settings.GetSettingsAsFloat("badF", 2.0f), 2.0f);
	EXPECT_EQ(settings.GetSettingsAsColor("shortC", Engine::Color::red).r, 1.0f);
	EXPECT_EQ(settings.GetSettingsAsInt("absent", 5), 5);
	EXPECT_EQ(settings.GetSettingsAsString("absent", std::nullopt), std::nullopt);
	EXPECT_EQ(Log.Count(LogType::Warning, "[AdSettings] The setting badI is not an integer; using its default"), 1);
	EXPECT_EQ(Log.Count(LogType::Warning, "[AdSettings] The setting badF is not a number; using its default"), 1);
	EXPECT_EQ(Log.Count(LogType::Warning, "[AdSettings] The setting shortC is not a colour; using its default"), 1);
	// Writing pads each channel to three digits, so 51 becomes "051" and the text reads back
	// unchanged.
	EXPECT_EQ(AdSettings::ToString(color), "255128000051");
	EXPECT_EQ(AdSettings::ToString(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f)), "000000000000");
	AdSettings written;
	// Still under the German culture, so "0.25" shows that writing keeps the point as well.
	written.SetSettings("f", 0.25f);
	written.SetSettings("b", false);
	EXPECT_EQ(written.GetSettingsAsString("f", std::nullopt), "0.25");
	EXPECT_EQ(written.GetSettingsAsString("b", std::nullopt), "False");
	// The culture is set through a static call and would otherwise carry over into later tests.
	Engine::Application::SetCurrentCulture(Engine::Culture{});
}

TEST_F(Settings, LoadingSettingsIntoAPlatformSetsEveryMarkedFieldAndDefaultsTheAbsentOnes) {
	Load(R"({"m_Settings": {"keys": ["m_Count", "m_Key", "m_On", "m_Scale", "m_Corner", "m_Tint"],)"
	     R"( "values": ["12", "secret", "True", "0.5", "1", "000255000255"]}})");
	FieldPlatform filled;
	AdSettings::LoadSettingsIntoObject(filled);
	EXPECT_EQ(filled.Count, 12);
	EXPECT_EQ(filled.Key, "secret");
	EXPECT_TRUE(filled.On);
	EXPECT_EQ(filled.Scale, 0.5f);
	// The text "1" reaches the setter as the integer 1, which is Corner::Second.
	EXPECT_EQ(filled.Where, Corner::Second);
	EXPECT_EQ(filled.Tint.g, 1.0f);

	// Without a settings table each read gives its default, and a new platform shows that its
	// starting values are overwritten.
	Load("{}");
	FieldPlatform empty;
	AdSettings::LoadSettingsIntoObject(empty);
	EXPECT_EQ(empty.Count, 0);
	EXPECT_EQ(empty.Key, "");
	EXPECT_FALSE(empty.On);
	EXPECT_EQ(empty.Scale, 0.0f);
	EXPECT_EQ(empty.Where, Corner::First);
	EXPECT_EQ(empty.Tint.a, 0.0f);
}

TEST_F(Settings, OnlyARegisteredPlatformNameGivesAds) {
	// The assembly-qualified name matches by the part before its first comma. An empty name means
	// no ads and gives no warning, while an unknown one gives a single warning although
	// HasPlatform is asked twice.
	const struct Case {
		const char* Name;
		const char* ClassName;
		bool HasPlatform;
		int Warnings;
	} cases[] = {
	    {"empty", "", false, 0},
	    {"registered", "Tests.ScriptedPlatform", true, 0},
	    {"assembly-qualified", "Tests.ScriptedPlatform, Tests, Version=0.0.0.0", true, 0},
	    {"unknown", "Some.Other.Platform", false, 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The warnings are counted per case, so those of earlier cases must go.
		Log.Clear();
		Load(std::string(R"({"MainAdPlatformClassName": ")") + c.ClassName + "\"}");
		EXPECT_EQ(AdManager::HasPlatform(), c.HasPlatform);
		EXPECT_EQ(AdManager::HasPlatform(), c.HasPlatform) << "asked again";
		EXPECT_EQ(Log.CountContaining(LogType::Warning, "[AdFlow] No ad platform is named"), c.Warnings);
	}
}
