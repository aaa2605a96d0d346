/*
 * Tests the manager's loading, saving, editing and name checks along with linkers, the palette's
 * data file and the cheat call. All but the last test share a fixture whose table holds "Red" and
 * "Sky"; they change the table or a palette and compare entries, painted components and the
 * captured log. Palettes are pushed straight into the list where InitializeNewData would repair
 * the very mismatch under test.
 */
#include "ColorPaletteTestSupport.h"

#include "toolkit/color_palette/ColorPaletteCheats.h"
#include "toolkit/color_palette/ColorPaletteLinker.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Image.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace Tarvo::ColorPalette::Testing {
namespace {
using Engine::Color;
using Engine::LogType;

// Members are built in the order declared, so the loop and the log capture exist before the
// manager is added. The test framework makes a new fixture for each test, so changes to the table
// do not carry over. The manager is held by reference only.
class ColorPaletteManagerTest : public ::testing::Test {
protected:
	Engine::Testing::TestLoop m_Loop;
	Engine::Testing::LogCapture m_Log;
	ColorPaletteManager& m_Manager = AddManager();
	// Both colours differ from the table's red and blue and from the fallback white, so an entry
	// that was not loaded shows up in a comparison.
	const Color m_Orange{1.0f, 0.5f, 0.0f, 1.0f};
	const Color m_Teal{0.0f, 0.5f, 0.5f, 1.0f};
};

TEST_F(ColorPaletteManagerTest, LoadRepaintsEveryLinkerAndKeepsTheTableNames) {
	Engine::SceneObject& spriteObject = Engine::SceneObject::Create("Sprite");
	Engine::SpriteRenderer& sprite = spriteObject.AddComponent<Engine::SpriteRenderer>();
	spriteObject.AddComponent<ColorPaletteLinker>().m_ColorID = RED_ID;
	Engine::SceneObject& imageObject = Engine::SceneObject::Create("Image");
	Engine::Image& image = imageObject.AddComponent<Engine::Image>();
	ColorPaletteLinker& imageLinker = imageObject.AddComponent<ColorPaletteLinker>();
	imageLinker.m_ColorID = SKY_ID;
	// The linker was enabled when added, before its identifier was set, so the paint is asked for
	// by hand. The sprite's linker gets no such call and shows its table colour only after the
	// load.
	imageLinker.ChangeColorEditor();
	ExpectColor(image.color(), Color::blue);

	int raised = 0;
	// The subscription is kept in a variable that lives to the end of the test, so the count
	// covers the load below.
	const Engine::Subscription counting =
	    ColorPaletteManager::OnColorsChanged().Subscribe([&](ColorPaletteData*) { ++raised; });
	m_Manager.InitializeNewData(Palette(m_Orange, m_Teal));
	m_Manager.LoadColorPalette(0);

	// One load raises the event once, however many linkers listen.
	EXPECT_EQ(raised, 1);
	ExpectColor(sprite.color(), m_Orange);
	ExpectColor(image.color(), m_Teal);
	EXPECT_EQ((*m_Manager.ColorsDictionary())[RED_ID].m_Name, "Red");
	ExpectColor((*m_Manager.ColorsDictionary())[SKY_ID].m_Color, m_Teal);
	// Compares addresses: the current palette is the list's own object.
	EXPECT_EQ(m_Manager.CurrentLoadedPalette(), m_Manager.ColorPaletteData()[0].get());
}

TEST_F(ColorPaletteManagerTest, ACopiedLinkerPaintsItsOwnObjectAndFollowsLoads) {
	Engine::SceneObject& original = Engine::SceneObject::Create("Sprite");
	// Put to sleep before the linker is added, so the original's linker is not enabled and neither
	// paints nor subscribes. The copy is woken separately below.
	original.SetActive(false);
	Engine::SpriteRenderer& originalSprite = original.AddComponent<Engine::SpriteRenderer>();
	original.AddComponent<ColorPaletteLinker>().m_ColorID = RED_ID;
	Engine::SceneObject& copy = Engine::Object::Instantiate(original);
	copy.SetActive(true);
	const Engine::SpriteRenderer& copySprite = *copy.GetComponent<Engine::SpriteRenderer>();
	ASSERT_NE(copy.GetComponent<ColorPaletteLinker>(), nullptr);
	// Red on the copy and white on the original show that the copied linker looked up its own
	// sprite.
	ExpectColor(copySprite.color(), Color::red);
	ExpectColor(originalSprite.color(), Color::white);

	m_Manager.InitializeNewData(Palette(m_Orange, m_Teal));
	m_Manager.LoadColorPalette(0);
	ExpectColor(copySprite.color(), m_Orange);
	ExpectColor(originalSprite.color(), Color::white); // the sleeping original is no subscriber
	EXPECT_EQ(m_Log.CountContaining(LogType::Warning, "copy hook"), 0);
}

TEST_F(ColorPaletteManagerTest, PaletteLackingAnIdentifierChangesNothingAndNamesWhatIsMissing) {
	auto partial = std::make_shared<ColorPaletteData>();
	partial->m_SavedColors->Add(RED_ID, ColorData("Red", m_Orange));
	// Pushed directly, as InitializeNewData would add the missing "Sky" in white and the load
	// would succeed.
	m_Manager.ColorPaletteData().push_back(partial);
	int raised = 0;
	const Engine::Subscription counting =
	    ColorPaletteManager::OnColorsChanged().Subscribe([&](ColorPaletteData*) { ++raised; });

	m_Manager.LoadColorPalette(0);

	EXPECT_EQ(raised, 0);
	// The palette does hold orange for this entry; red shows that the check for missing
	// identifiers runs before anything is written.
	ExpectColor((*m_Manager.ColorsDictionary())[RED_ID].m_Color, Color::red);
	EXPECT_EQ(m_Log.CountContaining(LogType::Error, "Sky (" + SKY_ID + ")"), 1);
}

TEST_F(ColorPaletteManagerTest, MissingPalettesAreReportedAndChangeOnlyTheCurrentIndex) {
	m_Manager.ColorPaletteData().push_back(Palette(m_Orange, m_Teal));
	// The list now has a real palette at 0 and an unset one at 1; index 5 lies outside it.
	m_Manager.ColorPaletteData().push_back(nullptr);

	m_Manager.LoadColorPalette(1);
	m_Manager.SaveColors(1);
	m_Manager.LoadColorPalette(5);
	// Has the same colours as the palette at index 0 but another address, so the lookup must
	// refuse it.
	const auto stranger = Palette(m_Orange, m_Teal);
	m_Manager.LoadColorPalette(stranger.get());

	// The two load errors come from indexes 1 and 5, the save error from index 1. The unlisted
	// palette gives the warning and does not get as far as a load by index.
	EXPECT_EQ(m_Log.Count(LogType::Error, "You can't load data in a ColorPaletteData equal to null!"), 2);
	EXPECT_EQ(m_Log.Count(LogType::Error, "You can't save data in a ColorPaletteData equal to null!"), 1);
	EXPECT_EQ(m_Log.Count(LogType::Warning, "[Color Palette] Trying to load a ColorPaletteData that is not "
	                                        "referenced in the ColorPaletteDataManager"),
	          1);
	ExpectColor((*m_Manager.ColorsDictionary())[RED_ID].m_Color, Color::red);
	// The index stayed at 5, the last one asked for, which is outside the list.
	EXPECT_EQ(m_Manager.CurrentLoadedPalette(), nullptr);
}

TEST_F(ColorPaletteManagerTest, InitializeNewDataBringsAPaletteInLineWithTheTable) {
	auto empty = std::make_shared<ColorPaletteData>();
	auto stale = std::make_shared<ColorPaletteData>();
	// This palette is out of step in three ways: an old name, an identifier the table lacks, and
	// no entry for "Sky".
	stale->m_SavedColors->Add(RED_ID, ColorData("Old red", m_Orange));
	stale->m_SavedColors->Add("gone", ColorData("Gone", m_Teal));

	m_Manager.InitializeNewData(empty);
	m_Manager.InitializeNewData(stale);

	ASSERT_EQ(empty->m_SavedColors->Count(), 2);
	EXPECT_EQ((*empty->m_SavedColors)[SKY_ID].m_Name, "Sky");
	ExpectColor((*empty->m_SavedColors)[SKY_ID].m_Color, Color::white);
	// One entry went and one came, so the count is 2 as before; the checks on "gone" and the name
	// tell the difference.
	ASSERT_EQ(stale->m_SavedColors->Count(), 2);
	EXPECT_FALSE(stale->m_SavedColors->ContainsKey("gone"));
	EXPECT_EQ((*stale->m_SavedColors)[RED_ID].m_Name, "Red");
	// The rename keeps the palette's own orange and does not take the table's red.
	ExpectColor((*stale->m_SavedColors)[RED_ID].m_Color, m_Orange);
	EXPECT_EQ(m_Manager.ColorPaletteData().size(), 2u);
}

TEST_F(ColorPaletteManagerTest, EditingOperationsKeepThePalettesInStep) {
	const auto palette = Palette(m_Orange, m_Teal);
	// Known to the palette only. The direct push below keeps it, where InitializeNewData would
	// drop it; the last checks of the test need it.
	palette->m_SavedColors->Add("extra", ColorData("Extra", m_Teal));
	m_Manager.ColorPaletteData().push_back(palette);

	m_Manager.AddNewColor("Grass", Color::green);
	std::string grassId;
	// AddNewColor returns nothing, so the new identifier is found through its name.
	for (const auto& [id, data] : *m_Manager.ColorsDictionary()) {
		if (data.m_Name == "Grass") {
			grassId = id;
		}
	}
	EXPECT_TRUE(std::regex_match(grassId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
	    << grassId;
	ExpectColor((*palette->m_SavedColors)[grassId].m_Color, Color::green);

	m_Manager.UpdateColorName(grassId, "Lawn");
	EXPECT_EQ((*palette->m_SavedColors)[grassId].m_Name, "Lawn");
	// UpdateColorName touches palettes only, so the table still says "Grass" while the palette
	// says "Lawn".
	EXPECT_EQ((*m_Manager.ColorsDictionary())[grassId].m_Name, "Grass");

	m_Manager.RemoveColor(RED_ID);
	EXPECT_FALSE(m_Manager.ColorsDictionary()->ContainsKey(RED_ID));
	EXPECT_FALSE(palette->m_SavedColors->ContainsKey(RED_ID));

	(*m_Manager.ColorsDictionary()).Set(SKY_ID, ColorData("Sky", Color::yellow));
	// Saving overwrites "Sky" with the table's yellow and leaves "extra", which the table does not
	// have, in place.
	m_Manager.SaveColors(0);
	ExpectColor((*palette->m_SavedColors)[SKY_ID].m_Color, Color::yellow);
	EXPECT_TRUE(palette->m_SavedColors->ContainsKey("extra"));
	std::vector<std::string> strangers;
	EXPECT_TRUE(m_Manager.PaletteDataContainsGUIDNotFoundInColorsDictionary(*palette, strangers));
	// The table now holds "Sky" and "Grass", and the palette has both plus "Extra"; "Red" was
	// removed from each. Only "Extra" is left as a stranger, reported by name.
	EXPECT_EQ(strangers, std::vector<std::string>{"Extra"});
}

TEST_F(ColorPaletteManagerTest, NameChecks) {
	const std::string red = "Red";
	// The escaped cases are UTF-8: C3 A9 decodes to U+00E9 and E8 89 B2 to U+8272, both letters,
	// while FF and FE cannot start a sequence. The case with the emptied table must come last, as
	// clearing is not undone.
	const struct Case {
		const char* Name;
		bool EmptyTable;
		bool Valid;
	} validity[] = {
	    {"123", false, false},         {"a1", false, true},
	    {"  -- 7", false, false},      {"\xC3\xA9t\xC3\xA9", false, true},
	    {"\xE8\x89\xB2", false, true}, {"\xFF\xFE", false, false},
	    {"123", true, true}, // the table is emptied from here on
	};
	for (const Case& c : validity) {
		SCOPED_TRACE(c.Name);
		if (c.EmptyTable) {
			m_Manager.ColorsDictionary()->Clear();
		}
		EXPECT_EQ(m_Manager.ColorNameIsValid(c.Name), c.Valid);
	}
	// Still the empty table, in which no name can be taken.
	EXPECT_FALSE(m_Manager.ColorNameAlreadyContains("Red"));
	m_Manager.ColorsDictionary()->Set(RED_ID, ColorData("Red", Color::red));
	m_Manager.ColorsDictionary()->Set(SKY_ID, ColorData("Sky", Color::blue));
	// The entry's own name is excepted, as when an entry is edited and keeps its name.
	EXPECT_FALSE(m_Manager.ColorNameAlreadyContains("Red", &red));
	EXPECT_TRUE(m_Manager.ColorNameAlreadyContains("Red"));
	// The comparison is case-sensitive.
	EXPECT_FALSE(m_Manager.ColorNameAlreadyContains("red"));
}

TEST_F(ColorPaletteManagerTest, PaletteIsReadFromItsDataFile) {
	// Locals are destroyed in reverse order, so the environment object goes before the folder its
	// variable points into.
	Engine::Testing::TemporaryFolder folder;
	Engine::Testing::ScopedEnvironment environment;
	std::filesystem::create_directories(folder.Path() / "assets" / "Resources" / "Palettes");
	// The stream is a temporary, closed at the end of the statement, so the file is complete
	// before Load reads it.
	std::ofstream(folder.Path() / "assets" / "Resources" / "Palettes" / "Autumn.json")
	    << R"({"m_SavedColors": {"keys": [")" << RED_ID << R"(", ")" << SKY_ID
	    << R"("], "values": [{"m_Name": "Red", "m_Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
	                        {"m_Name": "Sky", "m_Color": {"r": 0, "g": 0.5, "b": 0.5, "a": 1}}]}, "m_DataSaved": true})";
	environment.Set("BRENK_ASSETS_DIR", (folder.Path() / "assets").string());
	Engine::Resources::ResetForTests();

	// The resource name is the path below Resources without the extension, here for
	// Palettes/Autumn.json.
	const std::shared_ptr<ColorPaletteData> autumn = ColorPaletteData::Load("Palettes/Autumn");
	ASSERT_NE(autumn, nullptr);
	m_Manager.ColorPaletteData().push_back(autumn);
	// The cheat call finds the palette by address, so the object pushed above must be the one
	// passed. The file holds both identifiers of the table, so the load goes through without
	// InitializeNewData.
	Cheats::ColorPaletteCheats::ChangeColorPalette(autumn.get());

	ExpectColor((*m_Manager.ColorsDictionary())[RED_ID].m_Color, m_Orange);
	ExpectColor((*m_Manager.ColorsDictionary())[SKY_ID].m_Color, m_Teal);
	Engine::Resources::ResetForTests();
}

// Uses no fixture, as the shared one would add a manager. The null palette does not matter, since
// the call returns before looking at it.
TEST(ColorPaletteCheats, WarnWithoutAManager) {
	Engine::Testing::TestLoop loop;
	Engine::Testing::LogCapture log;
	Cheats::ColorPaletteCheats::ChangeColorPalette(nullptr);
	EXPECT_EQ(log.Count(LogType::Warning, "[Color Palette] Trying to use Color Palette but no Color Palette Manager is "
	                                      "present in the scene"),
	          1);
}
} // namespace
} // namespace Tarvo::ColorPalette::Testing
