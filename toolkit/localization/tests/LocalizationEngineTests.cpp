/*
 * Tests the localization engine and the components bound to it against small tables written to a
 * temporary assets folder. A typical test writes a table if it needs its own, creates an engine
 * through CreateEngine, then calls the static lookups and checks both the returned text and the
 * logged messages. The case conversion test needs no engine, and the last two tests drive a label
 * and an image through language changes.
 */
#include "toolkit/localization/LocalizationEngine.h"
#include "toolkit/localization/LocalizationTools.h"
#include "toolkit/localization/LocalizedRichText.h"
#include "toolkit/localization/LocalizedUIImage.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Tarvo::Localization {
namespace {
using Language = LocalizationEngine::Language;
using Case = LocalizationEngine::Case;
using Engine::LogType;

// Rows: a variable text, an empty FRA cell, an escaped line break, a full-width exclamation mark (U+FF01), accents.
constexpr const char* TABLE = "ID;ENG;FRA;Notes\r\n"
                              "Generic/LevelX;Level #X#;Niveau #X#;\r\n"
                              "\n"
                              "Generic/Get;Get;;untranslated\n"
                              "Generic/Job;Great\\nJob;Bravo\\nJob;\n"
                              "Generic/Wow;Wow\xEF\xBC\x81;Oh\xEF\xBC\x81;\n"
                              "Generic/Summer;summer;été déjà;  \n";

// Gives each test its own assets folder holding the default table, an English system language and
// a fresh log capture. The destructor resets the process-wide language and resources so that
// nothing carries over into the next test.
class LocalizationTest : public ::testing::Test {
protected:
	LocalizationTest() {
		// The folder is set before the resources are reset, so that lookups after the reset work
		// with the temporary assets.
		m_Environment.Set("BRENK_ASSETS_DIR", (m_Folder.Path() / "assets").string());
		Engine::Resources::ResetForTests();
		Write("Localization", TABLE);
		Engine::Application::SetSystemLanguage(Engine::Language::English);
	}
	~LocalizationTest() override {
		Engine::Application::ResetSystemLanguage();
		Engine::Resources::ResetForTests();
	}

	void Write(const std::string& name, const std::string& text) const {
		const std::filesystem::path file = m_Folder.Path() / "assets" / "Resources" / (name + ".csv");
		std::filesystem::create_directories(file.parent_path());
		// Binary mode keeps the line ends as written; the default table mixes \r\n and \n on
		// purpose.
		std::ofstream(file, std::ios::binary) << text;
	}

	static LocalizationEngine& CreateEngine(const std::string& table = "Localization", const bool force = false,
	                                        const Language forced = Language::ENG) {
		Engine::SceneObject& object = Engine::SceneObject::Create("Localization");
		// Stays inactive until the three fields are set, so activation finds the table name and
		// the forced language in place.
		object.SetActive(false);
		auto& engine = object.AddComponent<LocalizationEngine>();
		engine.m_LocalizationCSV = table;
		engine.m_ForceLanguage = force;
		engine.m_ForcedLanguage = forced;
		object.SetActive(true);
		return engine;
	}

	Engine::Testing::TestLoop m_Loop;
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::LogCapture m_Log;
};

TEST_F(LocalizationTest, LevelLabelReadsUpperCaseWithItsVariableInEachLanguage) {
	CreateEngine();
	EXPECT_EQ(LocalizationEngine::GetText("Generic/LevelX", Case::UpperCase, {"X", "12"}), "LEVEL 12");
	LocalizationEngine::SetLanguage(Language::FRA);
	EXPECT_EQ(LocalizationEngine::ActiveLanguage(), Language::FRA);
	EXPECT_EQ(LocalizationEngine::GetText("Generic/LevelX", Case::UpperCase, {"X", "12"}), "NIVEAU 12");
}

TEST_F(LocalizationTest, VariablePairsApplyInOrderAndAnOddListReplacesNothing) {
	// The first pair turns the text into "#B# and #B#, #B#", and the second turns that into "x and
	// x, x".
	Write("Vars", "ID;ENG\nGreeting;#A# and #B#, #A#\n");
	CreateEngine("Vars");
	// The second pair works on the result of the first, so the value "#B#" is replaced too.
	EXPECT_EQ(LocalizationEngine::GetText("Greeting", {"A", "#B#", "B", "x"}), "x and x, x");
	// A key without a value leaves the placeholders in the text and logs one error.
	EXPECT_EQ(LocalizationEngine::GetText("Greeting", {"A"}), "#A# and #B#, #A#");
	EXPECT_EQ(m_Log.Count(LogType::Error,
	                      "[Localization] Variables parameter count for text Greeting should be even (key/value)"),
	          1);
}

TEST_F(LocalizationTest, EmptyCellFallsBackToEnglishWithAWarning) {
	CreateEngine();
	EXPECT_EQ(LocalizationEngine::GetRawText("Generic/Get", Language::FRA), "Get");
	EXPECT_EQ(m_Log.Count(LogType::Warning, "[Localization] Text with id Generic/Get has no value for language FRA. "
	                                        "Using ENG text instead."),
	          1);
}

// Covers three ways to miss: an id with no row, a language with no column, and a column heading
// used as an id.
TEST_F(LocalizationTest, UnknownIdsLanguagesAndMissingTablesReadAsError) {
	struct Lookup {
		const char* Id;
		Language Column;
	};
	CreateEngine();
	for (const Lookup& lookup : {Lookup{"Generic/Missing", Language::ENG}, Lookup{"Generic/LevelX", Language::GER},
	                             Lookup{"Notes", Language::ENG}}) {
		SCOPED_TRACE(lookup.Id);
		// Cleared for each lookup, so the count of 1 below belongs to this id alone.
		m_Log.Clear();
		EXPECT_EQ(LocalizationEngine::GetRawText(lookup.Id, lookup.Column), "LOC_ERROR");
		EXPECT_EQ(m_Log.Count(LogType::Warning,
		                      std::string("[Localization] Trying to get unknown text with id ") + lookup.Id),
		          1);
	}
	LocalizationEngine::ResetCSV();
	// GetRawText does not load the table again after a reset, while GetAllIDs on the next line
	// does. Its 5 ids are the rows of the table without the heading and the blank line.
	EXPECT_EQ(LocalizationEngine::GetRawText("Generic/LevelX", Language::ENG), "LOC_ERROR");
	EXPECT_EQ(LocalizationEngine::GetAllIDs().size(), 5U) << "the table is loaded again on demand";
}

TEST_F(LocalizationTest, RejectedTablesLeaveNoTableAndEnglish) {
	struct Table {
		const char* Name;
		const char* Text;
	};
	// With a French system, and a FRA column in two of the tables, an accepted table would select
	// FRA. Ending up with ENG therefore shows the rejection.
	Engine::Application::SetSystemLanguage(Engine::Language::French);
	// The tables are rejected for being empty, for having a row of two cells under three headings,
	// and for using the id A twice.
	for (const Table& table : {Table{"Empty", ""}, Table{"Ragged", "ID;ENG;FRA\nA;a;b\nB;b\n"},
	                           Table{"Repeated", "ID;ENG;FRA\nA;a;b\nA;c;d\n"}}) {
		SCOPED_TRACE(table.Name);
		Engine::Testing::TestLoop loop;
		Write(table.Name, table.Text);
		CreateEngine(table.Name);
		EXPECT_EQ(LocalizationEngine::ActiveLanguage(), Language::ENG);
		EXPECT_FALSE(LocalizationEngine::SupportsLanguage(Language::ENG));
		EXPECT_EQ(LocalizationEngine::GetText("A"), "LOC_ERROR");
		// The failed load is tried again here, and fails again.
		EXPECT_TRUE(LocalizationEngine::GetAllIDs().empty());
	}
	// Three tables, each failing on creation and again in GetAllIDs, give 3 x 2 = 6 errors. The
	// ragged table accounts for the two counted below.
	EXPECT_EQ(m_Log.CountContaining(LogType::Error, "[Localization] "), 6);
	EXPECT_EQ(
	    m_Log.Count(LogType::Error, "[Localization] Line 3 has an inconsistent number of arguments (expected 3 got 2)"),
	    2);
}

TEST_F(LocalizationTest, LanguageIsChosenFromTheSystemOrForcedAndFallsBackToEnglish) {
	// One row of the language choice: the system language, whether a language is forced, which
	// one, and the language that must result.
	struct Choice {
		Engine::Language System;
		bool Force;
		Language Forced;
		Language Expected;
	};
	// A system language counts only if the table has its column: French gives FRA, while German
	// has no GER column here and gives ENG. A forced language wins over the system and is kept
	// even without a column, as the last row shows.
	const Choice choices[] = {
	    {Engine::Language::French, false, Language::ENG, Language::FRA},
	    {Engine::Language::Portuguese, false, Language::ENG, Language::ENG},
	    {Engine::Language::German, false, Language::ENG, Language::ENG},
	    {Engine::Language::English, true, Language::FRA, Language::FRA},
	    {Engine::Language::French, true, Language::GER, Language::GER},
	};
	for (const Choice& choice : choices) {
		SCOPED_TRACE(static_cast<int>(choice.System));
		Engine::Testing::TestLoop loop;
		Engine::Application::SetSystemLanguage(choice.System);
		CreateEngine("Localization", choice.Force, choice.Forced);
		EXPECT_EQ(LocalizationEngine::ActiveLanguage(), choice.Expected);
	}
}

TEST_F(LocalizationTest, ForcedLanguageWithoutAColumnTurnsTextsIntoErrors) {
	CreateEngine("Localization", true, Language::GER);
	// A forced language without a column turns every text into the error.
	EXPECT_EQ(LocalizationEngine::GetText("Generic/LevelX"), "LOC_ERROR");
	// Support depends on the columns of the table, not on the active language, so FRA is still
	// supported while GER is forced.
	EXPECT_TRUE(LocalizationEngine::SupportsLanguage(Language::FRA));
	EXPECT_FALSE(LocalizationEngine::SupportsLanguage(Language::CHI));
}

TEST_F(LocalizationTest, EscapesBecomeLineBreaksAndPlainExclamationMarks) {
	CreateEngine();
	// The table holds a backslash followed by the letter n, two characters that the lookup turns
	// into one line break.
	EXPECT_EQ(LocalizationEngine::GetText("Generic/Job"), "Great\nJob");
	EXPECT_EQ(LocalizationEngine::GetText("Generic/Wow"), "Wow!");
}

TEST_F(LocalizationTest, IdsComeInFileOrder) {
	CreateEngine();
	// The blank line in the table yields no id, and the empty FRA cell does not drop Generic/Get.
	EXPECT_EQ(LocalizationEngine::GetAllIDs(), (std::vector<std::string>{"Generic/LevelX", "Generic/Get", "Generic/Job",
	                                                                     "Generic/Wow", "Generic/Summer"}));
}

// Casify is static and needs no table, so this test does without the fixture.
TEST(LocalizationCaseTest, CasesConvertAccentedLettersToo) {
	struct Conversion {
		const char* Text;
		Case Casing;
		const char* Expected;
	};
	// Capitalize raises the first letter and lowers the rest, also when the first letter takes two
	// bytes, as in "éCOLE". The byte sequences are split before b or B because those letters are
	// hex digits and would join the escape.
	const Conversion conversions[] = {
	    {"hELLO wORLD", Case::Capitalize, "Hello world"},
	    {"été déjà", Case::UpperCase, "ÉTÉ DÉJÀ"},
	    {"ÉTÉ ŁÓDŹ", Case::LowerCase, "été łódź"},
	    {"éCOLE", Case::Capitalize, "École"},
	    {"привет", Case::UpperCase, "ПРИВЕТ"},
	    {"关卡 12 ÿ", Case::UpperCase, "关卡 12 Ÿ"},
	    {"", Case::Capitalize, ""},
	    {"MiXeD", Case::Keep, "MiXeD"},
	    // A stray byte that is no UTF-8 passes through while the letters around it still convert.
	    {"a\xFF!b", Case::UpperCase, "A\xFF!B"},
	    // Overlong forms, surrogates and codes past U+10FFFF are no characters either: their bytes stay as they are.
	    {"a\xC0\x80"
	     "b",
	     Case::UpperCase,
	     "A\xC0\x80"
	     "B"},
	    {"a\xC1\x81"
	     "b",
	     Case::UpperCase,
	     "A\xC1\x81"
	     "B"},
	    {"a\xE0\x81\x81"
	     "b",
	     Case::UpperCase,
	     "A\xE0\x81\x81"
	     "B"},
	    {"A\xED\xA0\x80"
	     "B",
	     Case::LowerCase,
	     "a\xED\xA0\x80"
	     "b"},
	    {"a\xF4\x90\x80\x80"
	     "b",
	     Case::UpperCase,
	     "A\xF4\x90\x80\x80"
	     "B"},
	};
	for (const Conversion& conversion : conversions) {
		SCOPED_TRACE(conversion.Text);
		EXPECT_EQ(LocalizationEngine::Casify(conversion.Text, conversion.Casing), conversion.Expected);
	}
	// A case value outside the enumeration must throw instead of returning the text unchanged.
	EXPECT_THROW((void)LocalizationEngine::Casify("x", static_cast<Case>(7)), std::out_of_range);
}

TEST_F(LocalizationTest, BoundLabelFollowsLanguageChangesOnce) {
	CreateEngine();
	Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
	Engine::SceneObject& title = Engine::SceneObject::Create("Title");
	title.transform().SetParent(&canvas.transform());
	auto& label = title.AddComponent<Engine::Text>();
	// The label has no LocalizedRichText yet, so this call adds one and writes the text without
	// waiting for a language event.
	LocalizationTools::Localize(label, "Generic/Summer", Case::UpperCase, {});
	EXPECT_EQ(label.text(), "SUMMER");

	LocalizationEngine::SetLanguage(Language::FRA);
	EXPECT_EQ(label.text(), "ÉTÉ DÉJÀ");
	// The label is only rewritten when the language really changes: a hand-written text survives a repeat.
	label.SetText("kept");
	LocalizationEngine::SetLanguage(Language::FRA);
	EXPECT_EQ(label.text(), "kept");
	// A real change overwrites the hand-written text, which shows that the label was still bound.
	LocalizationEngine::SetLanguage(Language::ENG);
	EXPECT_EQ(label.text(), "SUMMER");

	auto* localized = title.GetComponent<LocalizedRichText>();
	ASSERT_NE(localized, nullptr);
	// The language has not changed here, yet the label must show the new id at once. The second
	// call must also reuse the component, hence the count of 1.
	LocalizationTools::Localize(label, "Generic/LevelX", Case::Keep, {"X", "3"});
	EXPECT_EQ(title.GetComponents<LocalizedRichText>().size(), 1U);
	EXPECT_EQ(label.text(), "Level 3");
	EXPECT_EQ(LocalizedRichText::GetObjectPath(title), "/Canvas/Title");
}
TEST_F(LocalizationTest, LocalizedImageSwapsSpritesAndKeepsItsOwnForOtherLanguages) {
	CreateEngine();
	Engine::SceneObject& object = Engine::SceneObject::Create("Logo");
	// Inactive while the sprite and the list are set, because Awake reads both.
	object.SetActive(false);
	auto& image = object.AddComponent<Engine::Image>();
	image.SetSprite("LogoDefault");
	auto& localized = object.AddComponent<LocalizedUIImage>();
	// Two entries for FRA: the later one must win.
	localized.m_Data = {{Language::FRA, "LogoFirst"}, {Language::FRA, "LogoFra"}};
	object.SetActive(true);
	EXPECT_EQ(image.sprite(), "LogoDefault");
	LocalizationEngine::SetLanguage(Language::FRA);
	EXPECT_EQ(image.sprite(), "LogoFra");
	// ENG has no entry, so the image returns to the sprite it had on activation.
	LocalizationEngine::SetLanguage(Language::ENG);
	EXPECT_EQ(image.sprite(), "LogoDefault");
}
} // namespace
} // namespace Tarvo::Localization
