/*
 * Enters the two ad platform classes in the registry under their dotted type names, so that the ad
 * settings can select one by text.
 */
#include "mobile_services/ad_platforms/AdPlatforms.h"

#include "mobile_services/ads/AdPlatformRegistry.h"
#include "mobile_services/editor_fake_ads/EditorFakeAdsPlatform.h"
#include "mobile_services/mediation_ads/AppLovinMAXPlatform.h"

namespace Tarvo::MobileToolkit::Ads {
void AdPlatforms::RegisterAll() {
	AdPlatformRegistry::Register<AppLovinMAX::AppLovinMAXPlatform>();
	AdPlatformRegistry::Register<EditorFakeAds::EditorFakeAdsPlatform>();
}
} // namespace Tarvo::MobileToolkit::Ads
