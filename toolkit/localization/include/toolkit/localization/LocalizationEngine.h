#pragma once

#include "engine/core/Event.h"
#include "foundations/core/ProtectedSingletonComponent.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::CSV {
class CSVFileWithLineAndColumnHeaders;
}

namespace Tarvo::Localization {
/// The scene's text table: one semicolon table (a row per text id, a column per language), the language chosen once
/// at load, and lookups with the ENG fallback, escapes, "#KEY#" variables and letter case. The class-wide operations
/// act on the scene's one engine.
class LocalizationEngine : public Core::Singletons::ProtectedSingletonComponent<LocalizationEngine> {
public:
	enum class Language { ENG = 0, FRA = 1, ITA = 2, SPA = 3, GER = 4, CHI = 5 };
	enum class Case { Keep = 0, LowerCase = 1, UpperCase = 2, Capitalize = 3 };

	static constexpr std::string_view LOCALIZATION_ERROR = "LOC_ERROR";

	LocalizationEngine();
	~LocalizationEngine() override;
	LocalizationEngine(const LocalizationEngine& other);
	LocalizationEngine& operator=(const LocalizationEngine&) = delete;

	/// The table's resource name, authored.
	std::string m_LocalizationCSV;
	bool m_ForceLanguage = false;
	Language m_ForcedLanguage = Language::ENG;

	/// Raised with the new language by every SetLanguage, also when it is the current one.
	static inline Engine::Event<LocalizationEngine, Language> OnLanguageChanged;

	static void SetLanguage(Language language);
	[[nodiscard]] static Language ActiveLanguage();
	[[nodiscard]] static bool SupportsLanguage(Language language);
	[[nodiscard]] static std::string GetRawText(std::string_view id);
	[[nodiscard]] static std::string GetRawText(std::string_view id, Language language);
	[[nodiscard]] static std::string GetText(std::string_view id, const std::vector<std::string>& variables = {});
	[[nodiscard]] static std::string GetText(std::string_view id, Case casing,
	                                         const std::vector<std::string>& variables = {});
	[[nodiscard]] static std::string EscapeCharacters(std::string_view text);
	/// Letter case of UTF-8 text, accented Latin, Greek and Cyrillic letters included; raises std::out_of_range
	/// naming "casing" for a value outside Case.
	[[nodiscard]] static std::string Casify(std::string_view text, Case casing);
	/// Loads the table when not loaded, then the ids in file order.
	[[nodiscard]] static std::vector<std::string> GetAllIDs();
	/// Forgets the table, so the next load reads it again and chooses the language again.
	static void ResetCSV();

	/// The member's name, which is also its column header.
	[[nodiscard]] static std::string_view LanguageName(Language language);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void OnApplicationQuit() override { m_Quitting = true; }

private:
	void Initialize();
	[[nodiscard]] Language SystemLanguage() const;
	[[nodiscard]] std::string Lookup(std::string_view id, Language language) const;

	std::unique_ptr<CSV::CSVFileWithLineAndColumnHeaders> m_ParsedCSV;
	std::map<Language, bool> m_SupportsLanguage;
	Language m_ActiveLanguage = Language::ENG;
	bool m_Quitting = false;
};
} // namespace Tarvo::Localization
