/*
 * Carries the shop's haptics, banners and analytics events, and hands out the skin manager. The
 * scene instances are looked up at each call, so no pointer is kept from one scene to the next.
 * What an absent one leaves behind differs: haptics are dropped silently, a banner becomes a
 * warning, and the skin manager an error.
 */
#include "ShopFeedback.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/native_bridge/HapticsManager.h"
#include "toolkit/widgets/CanvasBannerMessage.h"

#include "foundations/core/Debug.h"

#include <string>

namespace Tarvo::Shop::Feedback {
void LightImpact() {
	if (const MobileToolkit::Native::HapticsManager* const haptics =
	        MobileToolkit::Native::HapticsManager::Instance()) {
		haptics->Haptics(MobileToolkit::Native::HapticType::LightImpact);
	}
}

void Banner(const std::string_view message) {
	if (Widgets::CanvasBannerMessage* const banner = Widgets::CanvasBannerMessage::Instance()) {
		banner->ShowMessage(message);
	} else {
		Debug::LogWarningCat("[Shop] No banner to show \"", message, "\"");
	}
}

void SkinEvent(const std::string_view prefix, const int32_t id) {
	// The prefix "Skin_equipped_id_" with id 101 logs "Skin_equipped_id_101".
	Analytics::TvAnalytics::LogEvent(std::string(prefix) + std::to_string(id));
}

Templates::Core::SkinManager* Skins(const std::string_view needer) {
	Templates::Core::SkinManager* const skins = Templates::Core::SkinManager::Instance();
	if (skins == nullptr) {
		Debug::LogErrorCat("[Shop] ", needer, ": no skin manager in the scene");
	}
	return skins;
}
} // namespace Tarvo::Shop::Feedback
