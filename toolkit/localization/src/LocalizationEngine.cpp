/*
 * Loads the text table, picks the active language and answers lookups. Awake registers the
 * instance and loads the table; Initialize then records which languages have a column, chooses one
 * and raises OnLanguageChanged. GetText goes through GetRawText and Lookup, then fills in
 * variables and applies the letter case last. Lookups don't load anything themselves: without an
 * instance or a table they log a warning and return LOC_ERROR.
 */
#include "toolkit/localization/LocalizationEngine.h"

#include "CaseMapping.h"
#include "engine/app/Application.h"
#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"
#include "foundations/csv/CSVParser.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

namespace Tarvo::Localization {
namespace {
constexpr std::array LANGUAGES = {LocalizationEngine::Language::ENG, LocalizationEngine::Language::FRA,
                                  LocalizationEngine::Language::ITA, LocalizationEngine::Language::SPA,
                                  LocalizationEngine::Language::GER, LocalizationEngine::Language::CHI};

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again and the loop ends. The pattern must not be empty; the callers here pass fixed
// text or a name between two "#".
void ReplaceAll(std::string& text, const std::string_view from, const std::string_view to) {
	for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
		text.replace(at, from.size(), to);
	}
}

std::string UnknownText(const std::string_view id) {
	Debug::LogWarning("[Localization] Trying to get unknown text with id " + std::string(id));
	return std::string(LocalizationEngine::LOCALIZATION_ERROR);
}
} // namespace

LocalizationEngine::LocalizationEngine() = default;
LocalizationEngine::~LocalizationEngine() = default;

// Copies only the authored settings. The copy starts without a table and with ENG active until it
// is initialized itself.
LocalizationEngine::LocalizationEngine(const LocalizationEngine& other)
    : ProtectedSingletonComponent(other), m_LocalizationCSV(other.m_LocalizationCSV),
      m_ForceLanguage(other.m_ForceLanguage), m_ForcedLanguage(other.m_ForcedLanguage) {}

std::string_view LocalizationEngine::LanguageName(const Language language) {
	switch (language) {
	case Language::ENG: return "ENG";
	case Language::FRA: return "FRA";
	case Language::ITA: return "ITA";
	case Language::SPA: return "SPA";
	case Language::GER: return "GER";
	case Language::CHI: return "CHI";
	}
	return "";
}

void LocalizationEngine::Awake() {
	// Registered before loading, because Initialize raises OnLanguageChanged and listeners may
	// call the static lookups, which need the instance.
	_SetInstance(this);
	Initialize();
}

void LocalizationEngine::Initialize() {
	// A loaded table is kept, so a repeated call neither raises the event nor undoes a
	// SetLanguage.
	if (m_ParsedCSV) {
		return;
	}
	try {
		const std::optional<std::string> text = Engine::Resources::LoadText(m_LocalizationCSV);
		m_ParsedCSV = std::make_unique<CSV::CSVFileWithLineAndColumnHeaders>(
		    CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(text.value_or("")));
	} catch (const std::exception& error) {
		// A rejected table leaves the engine without one: every lookup then answers LOC_ERROR.
		Debug::LogError("[Localization] " + std::string(error.what()));
		m_ParsedCSV.reset();
		m_SupportsLanguage.clear();
		return;
	}
	const std::vector<std::string> headers = m_ParsedCSV->GetColumnHeaders();
	for (const Language language : LANGUAGES) {
		// The header must equal the language's name exactly, for example "FRA".
		m_SupportsLanguage[language] = std::ranges::find(headers, LanguageName(language)) != headers.end();
	}
	// A forced language is taken even when the table has no column for it. SystemLanguage checks
	// the support flags, so they must be filled first.
	const Language chosen = m_ForceLanguage ? m_ForcedLanguage : SystemLanguage();
	// Stored before the event, so that listeners asking for ActiveLanguage get the new one.
	m_ActiveLanguage = chosen;
	OnLanguageChanged.Raise(chosen);
}

LocalizationEngine::Language LocalizationEngine::SystemLanguage() const {
	Language mapped = Language::ENG;
	switch (Engine::Application::SystemLanguage()) {
	case Engine::Language::Chinese:
	case Engine::Language::ChineseSimplified:
	case Engine::Language::ChineseTraditional: mapped = Language::CHI; break;
	case Engine::Language::French: mapped = Language::FRA; break;
	case Engine::Language::German: mapped = Language::GER; break;
	case Engine::Language::Italian: mapped = Language::ITA; break;
	case Engine::Language::Spanish: mapped = Language::SPA; break;
	default: break;
	}
	// A system language without a column falls back to ENG: on a German system, a table with only
	// ENG and FRA gives ENG.
	const auto supported = m_SupportsLanguage.find(mapped);
	return supported != m_SupportsLanguage.end() && supported->second ? mapped : Language::ENG;
}

// Takes the language without checking for its column. Without an instance the event is still
// raised, but ActiveLanguage goes on answering ENG.
void LocalizationEngine::SetLanguage(const Language language) {
	if (LocalizationEngine* engine = _Instance()) {
		engine->m_ActiveLanguage = language;
	}
	OnLanguageChanged.Raise(language);
}

LocalizationEngine::Language LocalizationEngine::ActiveLanguage() {
	const LocalizationEngine* engine = _Instance();
	return engine != nullptr ? engine->m_ActiveLanguage : Language::ENG;
}

bool LocalizationEngine::SupportsLanguage(const Language language) {
	const LocalizationEngine* engine = _Instance();
	if (engine == nullptr) {
		return false;
	}
	const auto supported = engine->m_SupportsLanguage.find(language);
	return supported != engine->m_SupportsLanguage.end() && supported->second;
}

std::string LocalizationEngine::GetRawText(const std::string_view id) {
	return GetRawText(id, ActiveLanguage());
}

std::string LocalizationEngine::GetRawText(const std::string_view id, const Language language) {
	const LocalizationEngine* engine = _Instance();
	if (engine == nullptr || !engine->m_ParsedCSV) {
		return UnknownText(id);
	}
	return engine->Lookup(id, language);
}

std::string LocalizationEngine::Lookup(const std::string_view id, const Language language) const {
	try {
		std::string text = EscapeCharacters((*m_ParsedCSV)(id, LanguageName(language)).StringValue());
		// An empty cell means untranslated and falls back to ENG. If the ENG cell is empty too,
		// the result is an empty string, not LOC_ERROR.
		if (!text.empty()) {
			return text;
		}
		Debug::LogWarning("[Localization] Text with id " + std::string(id) + " has no value for language " +
		                  std::string(LanguageName(language)) + ". Using ENG text instead.");
		return EscapeCharacters((*m_ParsedCSV)(id, LanguageName(Language::ENG)).StringValue());
	} catch (const std::out_of_range&) {
		return UnknownText(id);
	}
}

std::string LocalizationEngine::GetText(const std::string_view id, const std::vector<std::string>& variables) {
	return GetText(id, Case::Keep, variables);
}

std::string LocalizationEngine::GetText(const std::string_view id, const Case casing,
                                        const std::vector<std::string>& variables) {
	std::string text = GetRawText(id);
	// An odd count skips every substitution, but the text is still cased and returned with its
	// placeholders.
	if (variables.size() % 2 != 0) {
		Debug::LogError("[Localization] Variables parameter count for text " + std::string(id) +
		                " should be even (key/value)");
	} else {
		for (size_t pair = 0; pair < variables.size(); pair += 2) {
			// Pairs apply in order over the whole text, so a later key also matches inside a value
			// inserted earlier.
			ReplaceAll(text, "#" + variables[pair] + "#", variables[pair + 1]);
		}
	}
	// Casing comes last and so covers inserted values: "Hi #NAME#" with NAME = Bob in UpperCase
	// gives "HI BOB". It also changes the error text, so LOC_ERROR comes back as "loc_error" in
	// LowerCase.
	return Casify(text, casing);
}

std::string LocalizationEngine::EscapeCharacters(const std::string_view text) {
	std::string escaped(text);
	// The table holds a line break as a backslash followed by "n"; the next call turns the
	// full-width exclamation mark U+FF01 into the ASCII one.
	ReplaceAll(escaped, "\\n", "\n");
	ReplaceAll(escaped, "\xEF\xBC\x81", "!");
	return escaped;
}

std::string LocalizationEngine::Casify(const std::string_view text, const Case casing) {
	switch (casing) {
	case Case::Keep: return std::string(text);
	case Case::LowerCase: return Detail::ToLowerUtf8(text);
	case Case::UpperCase: return Detail::ToUpperUtf8(text);
	case Case::Capitalize: {
		// Measured in bytes, so an accented first letter isn't cut in half: "éCOLE" becomes
		// "École".
		const size_t first = Detail::FirstCharacterLength(text);
		return Detail::ToUpperUtf8(text.substr(0, first)) + Detail::ToLowerUtf8(text.substr(first));
	}
	}
	throw std::out_of_range("casing");
}

std::vector<std::string> LocalizationEngine::GetAllIDs() {
	LocalizationEngine* engine = _Instance();
	if (engine == nullptr) {
		return {};
	}
	// When this loads the table, it also chooses the language anew and raises OnLanguageChanged.
	// After a failed load the next call tries again.
	engine->Initialize();
	return engine->m_ParsedCSV ? engine->m_ParsedCSV->GetLineHeaders() : std::vector<std::string>();
}

// The active language stays as it is until the reload. Until Initialize runs again, lookups return
// LOC_ERROR and SupportsLanguage returns false.
void LocalizationEngine::ResetCSV() {
	if (LocalizationEngine* engine = _Instance()) {
		engine->m_ParsedCSV.reset();
		engine->m_SupportsLanguage.clear();
	}
}
} // namespace Tarvo::Localization
