/*
 * Runs the content audit end to end in two tests. The first audits the project's own assets and
 * wants no fault. The second copies those assets to a temporary folder, audits the copy once as a
 * baseline, breaks it in known places, audits it again and compares what was added with a fixed
 * list of lines. The small helpers above the tests rewrite files of that copy, so the project's
 * own folder is never written to.
 */
#include "ContentAudit.h"
#include "ContentWorld.h"

#include "engine/json/Json.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {
using BrenkTests::AuditContent;
using Engine::Json;

// A file that cannot be opened gives an empty text rather than an error, so the callers check what
// they got before they use it.
std::string Read(const std::filesystem::path& path) {
	std::ifstream file(path);
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so a
// Read right after it sees the full text.
void Write(const std::filesystem::path& path, const std::string& text) {
	std::ofstream(path) << text;
}

// The first occurrence of what in the file becomes with; the test fails when there is none.
void Replace(const std::filesystem::path& path, const std::string& what, const std::string& with) {
	std::string text = Read(path);
	const std::size_t at = text.find(what);
	// A failed assertion leaves only this helper: the file stays as it was and the calling test
	// runs on.
	ASSERT_NE(at, std::string::npos) << path << " holds no " << what;
	text.replace(at, what.size(), with);
	Write(path, text);
}

// The JSON file with one member set.
void SetMember(const std::filesystem::path& path, const std::string& key, Json value) {
	std::optional<Json> json = Json::Parse(Read(path));
	ASSERT_TRUE(json.has_value()) << path;
	json->Set(key, std::move(value));
	Write(path, json->Dump(1));
}

TEST(ContentAudit, EveryReferenceOfTheGamesContentResolves) {
	Engine::Testing::TestLoop loop;
	const Engine::Testing::LogCapture log; // a missing resource's warning is the audit's line
	const std::vector<std::string> failures = AuditContent(BrenkTests::ProjectAssets());
	EXPECT_TRUE(failures.empty()) << failures.size() << " faults in the content:" << BrenkTests::FaultLines(failures);
}

TEST(ContentAudit, ABrokenCopyOfTheContentIsReportedByFileAndEntry) {
	Engine::Testing::TestLoop loop;
	const Engine::Testing::LogCapture log;
	const Engine::Testing::TemporaryFolder copy;
	std::filesystem::copy(BrenkTests::ProjectAssets(), copy.Path(), std::filesystem::copy_options::recursive);
	// Faults the content already has are taken as the baseline, so this test judges only the
	// breaks made below.
	const std::vector<std::string> before = AuditContent(copy.Path());

	const std::filesystem::path resources = copy.Path() / "Resources";
	std::optional<Json> library = Json::Parse(Read(resources / "Library.json"));
	ASSERT_TRUE(library.has_value());
	Json levels = *library->Find("m_Levels");
	levels.PushBack(Json("Levels/Level_Broken"));
	SetMember(resources / "Library.json", "m_Levels", levels);
	// Each SetMember parses the file afresh, so this second change keeps the level added by the
	// first.
	SetMember(resources / "Library.json", "m_LoopingList", Json::MakeArray());
	Write(resources / "Levels" / "Level_Broken.json", R"({"name": "Level_Broken", "children": [
		{"name": "Track", "children": [{"name": "Boulder", "template": "Rock_Missing"}]},
		{"name": "Sign", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "Sprites/Missing"}]},
		{"name": "Coin", "components": [{"type": "CurrencyCollectible", "m_TakeFX": "FX_Missing",
		                                 "m_WagonTrigger": "Nowhere"}]},
		{"name": "Cart", "components": [{"type": "Wagonz"}]}]})");
	SetMember(resources / "Skins" / "Passengers" / "Passenger_Chef.json", "m_ShopSprite", Json("Sprites/Shop/Missing"));
	// The quotes are part of the match, so a longer clip name that merely begins with Sounds/Win
	// is left alone.
	Replace(resources / "Sounds" / "AudioEvents.json", "\"Sounds/Win\"", "\"Sounds/Missing\"");
	Replace(resources / "Localization.csv", "UI/Win/Title;Level complete!;Niveau terminé !;",
	        "UI/Win/Title;Level complete!;;");
	std::string texts = Read(resources / "Localization.csv");
	const std::size_t get = texts.find("\nGeneric/Get;");
	ASSERT_NE(get, std::string::npos);
	// Erases from the line break before the id up to the next one, so "a\nGeneric/Get;x\nb"
	// becomes "a\nb". Were it the last row, the count would run past the end and erase would stop
	// there.
	texts.erase(get, texts.find('\n', get + 1) - get);
	Write(resources / "Localization.csv", texts);

	std::filesystem::remove(resources / "Coins.png");

	std::vector<std::string> after = AuditContent(copy.Path());
	for (const std::string& line : before) {
		const auto found = std::find(after.begin(), after.end(), line);
		ASSERT_NE(found, after.end()) << "a fault of the unbroken copy went: " << line;
		// Takes out one match per baseline line, so a fault reported more often than before still
		// shows up as new.
		after.erase(found);
	}
	std::vector<std::string> expected{
	    "Library.json: m_LoopingList: empty list",
	    "Skins/Passengers/Passenger_Chef.json: m_ShopSprite: sprite \"Sprites/Shop/Missing\" does not load",
	    "Levels/Level_Broken.json: Track/Boulder: template \"Rock_Missing\" is not registered",
	    "Levels/Level_Broken.json: Sign: Image.sprite: sprite \"Sprites/Missing\" does not load",
	    "Levels/Level_Broken.json: Coin: CurrencyCollectible.m_TakeFX: template \"FX_Missing\" is not registered",
	    "Levels/Level_Broken.json: Coin: CurrencyCollectible.m_WagonTrigger: no object at \"Nowhere\"",
	    "Levels/Level_Broken.json: Cart: unknown component type \"Wagonz\"",
	    "Sounds/AudioEvents.json: Win: clip \"Sounds/Missing\" does not load",
	    "Localization.csv: UI/Win/Title: no FRA text",
	    "Localization.csv: Generic/Get: no such id, shown by BonusMultiplier",
	    "Localization.csv: Generic/Get: no such id, shown by ChestRoomController",
	    "Coins.png: <root>: does not load; drawn inline in the texts of Library::SHOP_COINS_PREFIX",
	};
	// The order in which the checks run is not part of the expectation, but the number of times a
	// line occurs is.
	std::sort(after.begin(), after.end());
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(after, expected) << "found:" << BrenkTests::FaultLines(after);
}
} // namespace
