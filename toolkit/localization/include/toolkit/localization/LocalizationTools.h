#pragma once

#include "engine/ui/Text.h"
#include "toolkit/localization/LocalizationEngine.h"

#include <string>
#include <vector>

namespace Tarvo::Localization {
class LocalizationTools {
public:
	/// Binds label to textID through the LocalizedRichText on its object (added when missing) and shows it at once.
	static void Localize(Engine::Text& label, const std::string& textID, LocalizationEngine::Case casing,
	                     const std::vector<std::string>& variables = {});
};
} // namespace Tarvo::Localization
