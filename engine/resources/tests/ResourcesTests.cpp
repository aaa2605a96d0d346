/*
 * Checks synchronous resource loading against real files written below a temporary assets root.
 * Names are given relative to the Resources folder and without an extension; the tests cover how
 * such a name is matched to a file, which names are refused, and how text, raw bytes, JSON and
 * typed data assets differ. Typed assets are converted once and kept until a reset, so several
 * tests compare pointers or count conversions. Failures come back as an empty result plus a
 * warning, which a log capture counts.
 */
#include "ResourcesFolder.h"

#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
using Engine::Json;
using Engine::LogType;
using Engine::NamedAsset;
using Engine::Resources;
using Engine::Testing::ResourcesFolder;

TEST_F(ResourcesFolder, TextIsFoundByNameWithAnyTextExtensionAndLosesItsByteOrderMark) {
	Write("Resources/Plain.txt", "plain");
	// The literal is split because a hex escape takes in every hex digit after it, and the "a"
	// would otherwise become part of the last byte.
	Write("Resources/Levels/Level1.csv", "\xEF\xBB\xBF"
	                                     "a;b\nc;d");
	Write("Resources/Deep/er/Tuning.json", "{\"x\": 1}");
	Write("Resources/Both.txt", "from txt");
	Write("Resources/Both.json", "from json");
	Write("Resources/MarkInside.txt", "a\xEF\xBB\xBF"
	                                  "b");
	Write("Resources/Image.png", "not text");
	// "Both" shows that .txt wins over .json. "Plain.txt" finds nothing because the extension is
	// not part of a name, and "Levels" finds nothing because it is a folder. A mark in the middle
	// of the text stays.
	const struct Case {
		const char* Name;
		std::optional<std::string> Expected;
	} cases[] = {
	    {"Plain", "plain"},
	    {"Levels/Level1", "a;b\nc;d"},
	    {"Deep/er/Tuning", "{\"x\": 1}"},
	    {"Both", "from txt"},
	    {"MarkInside", "a\xEF\xBB\xBF"
	                   "b"},
	    {"Image", std::nullopt},
	    {"Plain.txt", std::nullopt},
	    {"Levels", std::nullopt},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		const Engine::Testing::LogCapture log;
		EXPECT_EQ(Resources::LoadText(c.Name), c.Expected);
		// A found resource must log nothing, and a missing one exactly one warning.
		EXPECT_EQ(log.Count(LogType::Warning, "[Resources] No text resource named \"" + std::string(c.Name) + "\""),
		          c.Expected ? 0 : 1);
	}
}

TEST_F(ResourcesFolder, NamesThatWouldLeaveTheResourcesFolderAreRefused) {
	// This file lies beside the Resources folder, inside the assets root, so a name that climbed
	// out would really find something.
	Write("Secret.txt", "outside");
	Write("Resources/Levels/Level1.txt", "inside");
	const std::string outside = (m_Folder.Path() / "assets" / "Secret").string();
	// Covers climbing at the start and in the middle, a backslash as separator and an absolute
	// path.
	const char* names[] = {"../Secret", "Levels/../../Secret", "..", "Levels\\Level1", "", outside.c_str()};
	for (const char* name : names) {
		SCOPED_TRACE(name);
		const Engine::Testing::LogCapture log;
		EXPECT_EQ(Resources::LoadText(name), std::nullopt);
		EXPECT_EQ(Resources::LoadJson(name), std::nullopt);
		EXPECT_EQ(Resources::LoadBytes(name, ".txt"), std::nullopt);
		// One refusal from each of the three loaders above.
		EXPECT_EQ(
		    log.CountContaining(LogType::Warning, "[Resources] Refused resource name \"" + std::string(name) + "\""),
		    3);
	}
	const Engine::Testing::LogCapture log;
	EXPECT_TRUE(Resources::LoadAllText("../").empty());
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[Resources] Refused resource folder \"../\""), 1);
	// Dots inside a name are fine.
	Write("Resources/v1..2.txt", "dots");
	EXPECT_EQ(Resources::LoadText("v1..2"), "dots");
}

TEST_F(ResourcesFolder, BytesComeBackAsStoredByNameAndExtension) {
	// The explicit length carries the string past its zero byte, where construction from a plain C
	// string would stop.
	const std::string stored("\xEF\xBB\xBF\x89PNG\0\r\n", 9);
	Write("Resources/Sprites/Coin.png", stored);
	const std::optional<std::vector<std::uint8_t>> bytes = Resources::LoadBytes("Sprites/Coin", ".png");
	ASSERT_TRUE(bytes.has_value());
	EXPECT_EQ(std::string(bytes->begin(), bytes->end()), stored);
	const Engine::Testing::LogCapture log;
	EXPECT_EQ(Resources::LoadBytes("Sprites/Coin", ".jpg"), std::nullopt);
	// The extension is checked as well as the name, since the two joined could climb out of the
	// folder just as a name could.
	EXPECT_EQ(Resources::LoadBytes("Sprites/Coin", "/../../Secret.png"), std::nullopt);
	EXPECT_EQ(log.Count(LogType::Warning, "[Resources] No resource named \"Sprites/Coin.jpg\""), 1);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[Resources] Refused resource name"), 1);
}

TEST_F(ResourcesFolder, AllTextOfAFolderComesSortedByNameWithSubfolders) {
	Write("Resources/Levels/B.txt", "b");
	Write("Resources/Levels/A.json", "\xEF\xBB\xBF"
	                                 "a");
	// Two files share one resource name, so only one entry is expected, and .csv wins over .json.
	Write("Resources/Levels/Same.json", "json");
	Write("Resources/Levels/Same.csv", "csv");
	Write("Resources/Levels/Sub/C.csv", "c");
	Write("Resources/Levels/Skip.png", "no");
	Write("Resources/Other.txt", "other");
	const std::vector<std::pair<std::string, std::string>> expected{
	    {"Levels/A", "a"}, {"Levels/B", "b"}, {"Levels/Same", "csv"}, {"Levels/Sub/C", "c"}};
	std::vector<std::pair<std::string, std::string>> found;
	for (const Engine::TextResource& resource : Resources::LoadAllText("Levels")) {
		found.emplace_back(resource.Name, resource.Text);
	}
	EXPECT_EQ(found, expected);
	// The four names below Levels plus "Other": "Same" counts once and the .png not at all.
	EXPECT_EQ(Resources::LoadAllText("").size(), 5u);
	EXPECT_TRUE(Resources::LoadAllText("Missing").empty());
}

TEST_F(ResourcesFolder, MalformedJsonReadsAsNoneWithAWarning) {
	Write("Resources/Broken.json", "{\"a\": ");
	// The mark has to come off before parsing for this file to read as valid JSON.
	Write("Resources/Good.json", "\xEF\xBB\xBF{\"a\": [1, 2]}");
	const Engine::Testing::LogCapture log;
	EXPECT_EQ(Resources::LoadJson("Broken"), std::nullopt);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[Resources] Resource \"Broken\" is not valid JSON: "), 1);
	const std::optional<Json> good = Resources::LoadJson("Good");
	ASSERT_TRUE(good);
	EXPECT_EQ(good->Find("a")->Size(), 2u);
}

TEST_F(ResourcesFolder, WithoutAnAssetsFolderEveryLoadIsNone) {
	m_Environment.Unset("BRENK_ASSETS_DIR");
	// The reset follows the change of the variable, as it does in SetUp, so the loads below start
	// with nothing kept from the earlier root.
	Resources::ResetForTests();
	const Engine::Testing::LogCapture log;
	EXPECT_EQ(Resources::LoadText("Anything"), std::nullopt);
	EXPECT_TRUE(Resources::LoadAllText("").empty());
	EXPECT_EQ(log.Count(LogType::Warning, "[Resources] No text resource named \"Anything\""), 1);
	// Two loads ran without a root, but the missing folder is reported once; the named load still
	// adds its own warning.
	EXPECT_EQ(
	    log.Count(LogType::Warning, "[Resources] No assets folder found next to the executable; set BRENK_ASSETS_DIR"),
	    1);
}

// A data asset with a derived field. LaneWidth is not read from JSON but computed in OnAfterLoad,
// which has to run after FromJson because it divides by Lanes: 3 lanes give 6 / 3 = 2.
struct SpeedSettings : Engine::IStoreHooks {
	float Speed = 1.0f;
	int Lanes = 2;
	float LaneWidth = 0.0f;
	int AfterLoadCalls = 0;
	static inline int s_FromJsonCalls = 0;

	static void FromJson(const Json& json, SpeedSettings& settings) {
		++s_FromJsonCalls;
		settings.Speed = json.GetFloat("Speed", settings.Speed);
		settings.Lanes = json.GetInt("Lanes", settings.Lanes);
	}
	void OnBeforeStore() override {}
	void OnAfterLoad() override {
		++AfterLoadCalls;
		LaneWidth = 6.0f / static_cast<float>(Lanes);
	}
};

// A plain asset without store hooks. "none" marks JSON that has no "Name".
struct NameOnly {
	std::string Name;
	static void FromJson(const Json& json, NameOnly& asset) { asset.Name = json.GetString("Name", "none"); }
};

TEST_F(ResourcesFolder, DataAssetIsReadOnceAndTheSameObjectComesBackEveryTime) {
	Write("Resources/Tuning/Speed.json", R"({"Speed": 2.5, "Lanes": 3, "Name": "fast"})");
	SpeedSettings::s_FromJsonCalls = 0;
	const SpeedSettings* first = Resources::Load<SpeedSettings>("Tuning/Speed");
	ASSERT_NE(first, nullptr);
	EXPECT_FLOAT_EQ(first->Speed, 2.5f);
	EXPECT_EQ(first->Lanes, 3);
	EXPECT_FLOAT_EQ(first->LaneWidth, 2.0f);

	// A change on disk is not seen: the asset was read once.
	Write("Resources/Tuning/Speed.json", R"({"Speed": 9})");
	EXPECT_EQ(Resources::Load<SpeedSettings>("Tuning/Speed"), first);
	EXPECT_EQ(SpeedSettings::s_FromJsonCalls, 1);
	EXPECT_EQ(first->AfterLoadCalls, 1);

	// Another type under the same name is another asset.
	const NameOnly* other = Resources::Load<NameOnly>("Tuning/Speed");
	ASSERT_NE(other, nullptr);
	// Assets are kept by type and name together, so this first load as NameOnly reads the file as
	// it is now. The rewritten text has no "Name", hence "none" and not "fast".
	EXPECT_EQ(other->Name, "none");

	Resources::ResetForTests();
	const SpeedSettings* reread = Resources::Load<SpeedSettings>("Tuning/Speed");
	ASSERT_NE(reread, nullptr);
	EXPECT_FLOAT_EQ(reread->Speed, 9.0f);
	// The rewritten file leaves out "Lanes", so the reread object has the default of 2 and not the
	// earlier 3.
	EXPECT_EQ(reread->Lanes, 2);
}

// Only successful loads are kept. A failed one leaves nothing behind, so the same name succeeds as
// soon as its file appears, without a reset.
TEST_F(ResourcesFolder, MissingOrMalformedDataAssetIsNoneAndIsTriedAgainLater) {
	Write("Resources/Broken.json", "[1, 2");
	const Engine::Testing::LogCapture log;
	EXPECT_EQ(Resources::Load<NameOnly>("Missing"), nullptr);
	EXPECT_EQ(Resources::Load<NameOnly>("Broken"), nullptr);
	EXPECT_EQ(Resources::Load<NameOnly>("../Broken"), nullptr);
	EXPECT_EQ(log.Count(LogType::Warning, "[Resources] No text resource named \"Missing\""), 1);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[Resources] Resource \"Broken\" is not valid JSON"), 1);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[Resources] Refused resource name"), 1);

	Write("Resources/Missing.json", R"({"Name": "arrived"})");
	const NameOnly* arrived = Resources::Load<NameOnly>("Missing");
	ASSERT_NE(arrived, nullptr);
	EXPECT_EQ(arrived->Name, "arrived");
}
TEST_F(ResourcesFolder, AllDataAssetsOfAFolderComeByNameWithTheirOwnNames) {
	Write("Resources/Skins/Red.json", R"({"Name": "red"})");
	Write("Resources/Skins/Rare/Gold.json", R"({"Name": "gold"})");
	Write("Resources/Skins/Blue.json", R"({"Name": "blue"})");
	Write("Resources/Skins/Broken.json", "[1, 2");
	Write("Resources/Skins/Notes.txt", "not an asset");
	Write("Resources/Other.json", R"({"Name": "other"})");
	const Engine::Testing::LogCapture log;
	const std::vector<NamedAsset<NameOnly>> skins = Resources::LoadAll<NameOnly>("Skins");
	// Broken.json is dropped with a warning, Notes.txt is not a JSON asset, and Other.json lies
	// outside the folder.
	ASSERT_EQ(skins.size(), 3u);
	// Sorted by resource name: "Skins/Blue", "Skins/Rare/Gold", "Skins/Red".
	EXPECT_EQ(skins[0].Name, "Blue");
	EXPECT_EQ(skins[0].Asset->Name, "blue");
	// Name holds only the last part of the path, while sorting uses all of it. That is why Gold,
	// from "Skins/Rare/Gold", comes before Red.
	EXPECT_EQ(skins[1].Name, "Gold");
	EXPECT_EQ(skins[2].Name, "Red");
	// Loading a folder and loading a single name share the same kept object.
	EXPECT_EQ(skins[2].Asset, Resources::Load<NameOnly>("Skins/Red"));
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[Resources] Resource \"Skins/Broken\" is not valid JSON"), 1);
	EXPECT_TRUE(Resources::LoadAll<NameOnly>("Missing").empty());
	EXPECT_TRUE(Resources::LoadAll<NameOnly>("../Skins").empty());
}
} // namespace

TEST_F(ResourcesFolder, BytesComeUnchangedFromTheFirstExtensionThatExists) {
	// As with the sprite above, the length is given because the data contains a zero byte.
	const std::string wave("\xEF\xBB\xBFRIFF\0\x01", 8);
	Write("Resources/Sounds/Horn.wav", wave);
	Write("Resources/Sounds/Horn.ogg", "OggS");
	Write("Resources/Sounds/Bell.ogg", "OggS");
	// Order matters: Horn exists with both extensions and gives the .wav, while Bell has no .wav
	// and falls through to the .ogg.
	constexpr std::string_view extensions[] = {".wav", ".ogg"};
	const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
	EXPECT_EQ(Resources::LoadBytes("Sounds/Horn", extensions), bytes(wave)) << "no byte-order mark is taken off";
	EXPECT_EQ(Resources::LoadBytes("Sounds/Bell", extensions), bytes("OggS"));

	const Engine::Testing::LogCapture log;
	EXPECT_EQ(Resources::LoadBytes("Sounds/Missing", extensions), std::nullopt);
	EXPECT_EQ(Resources::LoadBytes("../Sounds/Horn", extensions), std::nullopt);
	// One warning covers the whole search and lists the extensions in the order tried.
	EXPECT_EQ(log.Count(LogType::Warning, "[Resources] No resource named \"Sounds/Missing\" (tried .wav, .ogg)"), 1);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "[Resources] Refused resource name \"../Sounds/Horn\""), 1);
}

TEST_F(ResourcesFolder, BytesOfAFolderOrOfAJoinedNameOutsideReadAsNoneWithAWarning) {
	Write("Secret.png", "outside");
	Write("Resources/Levels/Level1.txt", "inside");
	// Name and extension are judged joined as well as apart. "Levels/." alone is accepted but
	// names a folder, so nothing is found; with the extension "." it becomes "Levels/..", which
	// climbs, and is refused. ".." is refused for the name itself, so that warning does not
	// mention the extension.
	const struct Case {
		const char* Name;
		const char* Extension;
		const char* Warning;
	} cases[] = {
	    {"Levels/.", "", "[Resources] No resource named \"Levels/.\""},
	    {"Levels", "", "[Resources] No resource named \"Levels\""},
	    {".", "", "[Resources] No resource named \".\""},
	    {".", ".", "[Resources] Refused resource name \".\" with extension \".\""},
	    {"Levels/.", ".", "[Resources] Refused resource name \"Levels/.\" with extension \".\""},
	    {"..", "/Secret.png", "[Resources] Refused resource name \"..\""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.Name) + " + " + c.Extension);
		const Engine::Testing::LogCapture log;
		EXPECT_EQ(Resources::LoadBytes(c.Name, c.Extension), std::nullopt);
		EXPECT_EQ(log.CountContaining(LogType::Warning, c.Warning), 1);
	}
}
