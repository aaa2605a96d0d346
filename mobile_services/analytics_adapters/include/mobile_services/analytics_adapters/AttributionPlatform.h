#pragma once

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/consent/IGDPRForgettable.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "foundations/core/SingletonComponent.h"
#include "foundations/extensions/TimeExtensions.h"

#include "engine/core/Subscription.h"

#include <string>

namespace Tarvo::MobileToolkit::Attribution {
/// Base of an attribution adapter: registers the installation once (the profile keeps the flag and its time) and
/// watches the 12-hour conversion window after it.
template <typename T>
class AttributionPlatform : public Core::Singletons::SingletonComponent<T>, public IGDPRForgettable {
public:
	/// Seconds after the registration during which seen full-screen ads update the conversion value.
	static constexpr int CONVERSION_VALUE_UPDATE_MAXTIME = 43200;

	/// The ad flow's seen report (ad kind, placement, network): an interstitial or a rewarded video seen inside the
	/// conversion window updates the conversion value.
	void AdManager_onAdSeen(const Ads::AdType adType, const std::string& /*placementName*/,
	                        const Ads::AdManager::NetworkName& /*networkName*/) {
		if (adType != Ads::AdType::Interstitial && adType != Ads::AdType::RewardedVideo) {
			return;
		}
		const double registered = Common::MobileToolkitProfile::Instance().RegisteredForAttributionTimestamp();
		if (TimeExtensions::SecondsSinceTimestamp(registered) < CONVERSION_VALUE_UPDATE_MAXTIME) {
			UpdateConversionValue();
		}
	}
	void GDPRForgetUser() override = 0;

protected:
	/// Listens to the ad flow's seen reports, then registers the installation for attribution unless an earlier
	/// launch did.
	void PostInitialization() {
		m_AdSeen =
		    Ads::AdManager::OnAdSeen().Subscribe([this](const Ads::AdType adType, const std::string& placementName,
		                                                const Ads::AdManager::NetworkName& networkName) {
			    AttributionPlatform::AdManager_onAdSeen(adType, placementName, networkName);
		    });
		Common::MobileToolkitProfile& profile = Common::MobileToolkitProfile::Instance();
		if (!profile.RegisteredForAttribution()) {
			profile.RegisterForAttribution();
			_RegisterAppForAdNetworkAttribution();
			UpdateConversionValue();
		}
	}
	/// Deliberately empty: no conversion value is sent, so _UpdateConversionValue is never called.
	void UpdateConversionValue() {}

	virtual void _RegisterAppForAdNetworkAttribution() = 0;
	virtual void _UpdateConversionValue(int value) = 0;

private:
	Engine::Subscription m_AdSeen;
};
} // namespace Tarvo::MobileToolkit::Attribution
