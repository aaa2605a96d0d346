/*
 * Checks the project's real text table rather than a made-up one. The fixture loads it through a
 * LocalizationEngine component, and the single test then walks all ids in six languages, looking
 * for empty texts, error texts and variables that differ from the English row.
 */
#include "toolkit/localization/LocalizationEngine.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Tarvo::Localization {
namespace {
using Language = LocalizationEngine::Language;

constexpr Language LANGUAGES[] = {Language::ENG, Language::FRA, Language::ITA,
                                  Language::SPA, Language::GER, Language::CHI};

// The game's own table, from the project's assets.
class GameTextTable : public ::testing::Test {
protected:
	// The loop and the log capture are members, so they already exist when this body creates the
	// engine object.
	GameTextTable() {
		Engine::Resources::ResetForTests();
		Engine::SceneObject& object = Engine::SceneObject::Create("Localization");
		// The table name is set while the object is inactive, so it is in place when the component
		// is activated.
		object.SetActive(false);
		object.AddComponent<LocalizationEngine>().m_LocalizationCSV = "Localization";
		object.SetActive(true);
	}
	~GameTextTable() override { Engine::Resources::ResetForTests(); }

	Engine::Testing::TestLoop m_Loop;
	Engine::Testing::LogCapture m_Log;
};

TEST_F(GameTextTable, EveryIdReadsInEveryLanguageWithTheVariablesOfItsEnglishText) {
	for (const Language language : LANGUAGES) {
		EXPECT_TRUE(LocalizationEngine::SupportsLanguage(language)) << LocalizationEngine::LanguageName(language);
	}
	const std::vector<std::string> ids = LocalizationEngine::GetAllIDs();
	for (const char* used :
	     {"Generic/Get", "Generic/LevelX", "UI/Menu/DailyReward/Day", "UI/Menu/DailyReward/RewardedAd"}) {
		EXPECT_NE(std::ranges::find(ids, used), ids.end()) << used;
	}
	for (const std::string& id : ids) {
		// The English text decides whether the #X# placeholder must appear in the other languages,
		// or must be absent from them.
		const bool variable = LocalizationEngine::GetRawText(id, Language::ENG).find("#X#") != std::string::npos;
		for (const Language language : LANGUAGES) {
			SCOPED_TRACE(id + " " + std::string(LocalizationEngine::LanguageName(language)));
			const std::string text = LocalizationEngine::GetRawText(id, language);
			EXPECT_FALSE(text.empty());
			EXPECT_NE(text, LocalizationEngine::LOCALIZATION_ERROR);
			EXPECT_EQ(text.find("#X#") != std::string::npos, variable);
		}
	}
	// An empty cell would return the English text and pass the checks above, so the fallback
	// warning is what gives it away.
	EXPECT_EQ(m_Log.CountContaining(Engine::LogType::Warning, "Using ENG text instead"), 0);
	LocalizationEngine::SetLanguage(Language::CHI);
	// The literal is split before the 3 because a hex escape would otherwise take that digit in.
	EXPECT_EQ(LocalizationEngine::GetText("Generic/LevelX", LocalizationEngine::Case::UpperCase, {"X", "3"}),
	          "\xE7\xAC\xAC"
	          "3\xE5\x85\xB3");
}
} // namespace
} // namespace Tarvo::Localization
