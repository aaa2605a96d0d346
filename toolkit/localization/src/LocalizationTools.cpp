/*
 * Binds a text label to a localized entry by reusing or adding a LocalizedRichText on the label's
 * object, so that later language changes reach it too.
 */
#include "toolkit/localization/LocalizationTools.h"

#include "engine/core/SceneObject.h"
#include "toolkit/localization/LocalizedRichText.h"

namespace Tarvo::Localization {
void LocalizationTools::Localize(Engine::Text& label, const std::string& textID, const LocalizationEngine::Case casing,
                                 const std::vector<std::string>& variables) {
	LocalizedRichText* localized = label.GetComponent<LocalizedRichText>();
	if (localized == nullptr) {
		localized = &label.sceneObject().AddComponent<LocalizedRichText>();
	}
	localized->SetTextID(textID);
	localized->SetVariables(variables);
	localized->SetCase(casing);
	// Comes last because the refresh reads the id, variables and case stored above.
	localized->RefreshText();
}
} // namespace Tarvo::Localization
