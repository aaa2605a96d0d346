#pragma once

#include "mobile_services/consent/IGDPRForgettable.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "foundations/core/SingletonComponent.h"
#include "foundations/extensions/TimeExtensions.h"

#include <string_view>

namespace Tarvo::MobileToolkit::Attribution {
/// Base of an attribution adapter: registers the installation once (the profile keeps the flag and its time) and
/// watches the 12-hour conversion window after it.
template <typename T>
class AttributionPlatform : public Core::Singletons::SingletonComponent<T>, public IGDPRForgettable {
public:
	/// Seconds after the registration during which seen full-screen ads update the conversion value.
	static constexpr int CONVERSION_VALUE_UPDATE_MAXTIME = 43200;

	/// The ad flow's seen report (ad kind, placement, network): an interstitial or a rewarded video seen inside the
	/// conversion window updates the conversion value. Takes any enumeration with the ad flow's kinds.
	template <typename AdType> void AdManager_onAdSeen(const AdType adType, std::string_view, std::string_view) {
		if (adType != AdType::Interstitial && adType != AdType::RewardedVideo) {
			return;
		}
		const double registered = Common::MobileToolkitProfile::Instance().RegisteredForAttributionTimestamp();
		if (TimeExtensions::SecondsSinceTimestamp(registered) < CONVERSION_VALUE_UPDATE_MAXTIME) {
			UpdateConversionValue();
		}
	}
	void GDPRForgetUser() override = 0;

protected:
	/// Registers the installation for attribution unless an earlier launch did.
	void PostInitialization() {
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
};
} // namespace Tarvo::MobileToolkit::Attribution
