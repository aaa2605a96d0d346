#pragma once

#include "mobile_services/toolkit_manager/ProjectType.h"

#include "engine/app/Application.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit {
/// The consent texts: JSON text resources named by a prefix and the device's language code, each with the sections
/// "gdpr", "managedata" and "privacypolicy".
class GDPRCommons {
public:
	/// Both project variants read the resources named "gdpr_" + language code.
	[[nodiscard]] static const std::map<ProjectType, std::string_view>& LOCALIZATION_PREFIXES();
	/// "cn" for every Chinese variant, "fr" for French, "en" for every other language.
	[[nodiscard]] static std::string_view LanguageCode(Engine::Language language);
	/// The parsed texts for the device's language, read once per resource; an empty object (one warning naming
	/// the resource) when it is missing or does not parse.
	[[nodiscard]] static const Engine::Json& GetLocalizationDictionary(ProjectType projectType);
	/// The text of key in section; empty, with a warning naming both, when either is missing.
	[[nodiscard]] static std::string GetText(const Engine::Json& dictionary, std::string_view section,
	                                         std::string_view key);
	/// Sets label (when live) to the text of key in section.
	static void Fill(const Engine::Handle<Engine::Text>& label, const Engine::Json& dictionary,
	                 std::string_view section, std::string_view key);
	/// text with every "%APP%" replaced by the product name.
	[[nodiscard]] static std::string WithProductName(std::string text);
};
} // namespace Tarvo::MobileToolkit
