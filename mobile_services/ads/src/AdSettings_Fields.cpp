/*
 * Fills an ad platform's settings fields from the shared ad settings. The platform hands out a
 * list of names, each with a pointer or a setter, and the alternative held picks the typed read at
 * compile time. A name without an entry still overwrites its field with a zero-like default, so
 * initial values in the platform do not survive a load.
 */
#include "mobile_services/ads/AdPlatform.h"
#include "mobile_services/ads/AdSettings.h"

#include <type_traits>
#include <variant>

namespace Tarvo::MobileToolkit::Ads {
void AdSettings::LoadSettingsIntoObject(AdPlatform& caller) {
	const AdSettings& settings = GetSettings();
	for (AdSettingsField& field : caller.SettingsFields()) {
		const std::string_view name = field.Name;
		std::visit(
		    [&settings, name](auto& target) {
			    using Target = std::decay_t<decltype(target)>;
			    if constexpr (std::is_same_v<Target, int32_t*>) {
				    *target = settings.GetSettingsAsInt(name, 0);
			    } else if constexpr (std::is_same_v<Target, std::string*>) {
				    *target = settings.GetSettingsAsString(name, std::nullopt).value_or("");
			    } else if constexpr (std::is_same_v<Target, bool*>) {
				    *target = settings.GetSettingsAsBool(name, false);
			    } else if constexpr (std::is_same_v<Target, float*>) {
				    *target = settings.GetSettingsAsFloat(name, 0.0f);
			    } else if constexpr (std::is_same_v<Target, AdSettingsField::EnumSetter>) {
				    // The enum type is unknown here, so the setter receives the raw integer and
				    // converts it; an absent name passes 0.
				    target(settings.GetSettingsAsInt(name, 0));
			    } else {
				    *target = settings.GetSettingsAsColor(name, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
			    }
		    },
		    field.Field);
	}
}
} // namespace Tarvo::MobileToolkit::Ads
