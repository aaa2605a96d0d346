/*
 * Finds the consent texts for the device's language and hands them to the screens. A project
 * variant and a language code form a resource name, the parsed resource is kept in a shared cache
 * under that name, and GetText and Fill then read single entries from it. Failed loads are cached
 * too, as empty objects, so callers never have to handle a missing dictionary.
 */
#include "mobile_services/consent_flow/GDPRCommons.h"

#include "engine/core/EngineState.h"
#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"

#include <optional>

namespace Tarvo::MobileToolkit {
namespace {
// Inserting into a std::map leaves existing elements in place, so references given out earlier
// survive later loads. The reset hook empties the map, which ends the life of those references;
// fetch the dictionary again instead of keeping one. The subscription is static so that it lasts
// as long as the cache.
std::map<std::string, Engine::Json, std::less<>>& Loaded() {
	static std::map<std::string, Engine::Json, std::less<>> loaded;
	static const Engine::Subscription resetHook = Engine::EngineState::AddResetHook([] { loaded.clear(); });
	return loaded;
}
} // namespace

const std::map<ProjectType, std::string_view>& GDPRCommons::LOCALIZATION_PREFIXES() {
	static const std::map<ProjectType, std::string_view> prefixes{{ProjectType::Production, "gdpr_"},
	                                                              {ProjectType::VZero, "gdpr_"}};
	return prefixes;
}

std::string_view GDPRCommons::LanguageCode(const Engine::Language language) {
	switch (language) {
	case Engine::Language::Chinese:
	case Engine::Language::ChineseSimplified:
	case Engine::Language::ChineseTraditional: return "cn";
	case Engine::Language::French: return "fr";
	default: return "en";
	}
}

const Engine::Json& GDPRCommons::GetLocalizationDictionary(const ProjectType projectType) {
	const auto prefix = LOCALIZATION_PREFIXES().find(projectType);
	// A variant without an entry falls back to the same prefix. Production on a French device
	// gives "gdpr_fr".
	const std::string name = std::string(prefix != LOCALIZATION_PREFIXES().end() ? prefix->second : "gdpr_") +
	                         std::string(LanguageCode(Engine::Application::SystemLanguage()));
	std::map<std::string, Engine::Json, std::less<>>& loaded = Loaded();
	if (const auto found = loaded.find(name); found != loaded.end()) {
		return found->second;
	}
	std::optional<Engine::Json> parsed = Engine::Resources::LoadJson(name);
	if (!parsed || !parsed->IsObject()) {
		// Kept as empty, so the screens still work with blank labels and the warning comes once.
		Debug::LogWarningCat("[GDPR] The consent texts \"", name, "\" are missing, the labels stay empty");
		parsed = Engine::Json::Parse("{}");
	}
	// The optional holds an object on both paths by now, so dereferencing it is valid.
	return loaded.emplace(name, std::move(*parsed)).first->second;
}

std::string GDPRCommons::GetText(const Engine::Json& dictionary, const std::string_view section,
                                 const std::string_view key) {
	const Engine::Json* sectionValues = dictionary.Find(section);
	const Engine::Json* text = sectionValues != nullptr ? sectionValues->Find(key) : nullptr;
	if (text == nullptr || !text->IsString()) {
		// An empty dictionary was already reported as a whole.
		if (dictionary.Size() > 0) {
			Debug::LogWarningCat("[GDPR] The consent texts have no \"", section, "\".\"", key, "\"");
		}
		return {};
	}
	return text->AsString();
}

void GDPRCommons::Fill(const Engine::Handle<Engine::Text>& label, const Engine::Json& dictionary,
                       const std::string_view section, const std::string_view key) {
	if (Engine::Text* text = label.Get()) {
		text->SetText(GetText(dictionary, section, key));
	}
}

std::string GDPRCommons::WithProductName(std::string text) {
	static constexpr std::string_view PLACEHOLDER = "%APP%";
	const std::string product = Engine::Application::ProductName();
	// The search resumes behind the inserted name, so a name that itself contains the placeholder
	// cannot loop forever. With the product "Go", "%APP% and %APP%" first becomes "Go and %APP%";
	// the search goes on from index 2 and finds the second one at 7.
	for (std::size_t at = text.find(PLACEHOLDER); at != std::string::npos;
	     at = text.find(PLACEHOLDER, at + product.size())) {
		text.replace(at, PLACEHOLDER.size(), product);
	}
	return text;
}
} // namespace Tarvo::MobileToolkit
