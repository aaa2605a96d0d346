/*
 * Holds what the interstitial and the rewarded unit share: the wiring of SDK events to unit
 * notifications, and the refusal of a show. Both paths end in the same BaseAd notifications, so a
 * refused show and a display failure reported by the SDK are handled alike.
 */
#include "SdkCallbacks.h"

#include "foundations/core/Debug.h"

namespace Tarvo::AppLovinMAX::Detail {
using Sdks::AdMediation::AdInfo;
using Sdks::AdMediation::ErrorInfo;

void SubscribeFullScreen(Sdks::AdMediation::FullScreenCallbacks& callbacks, MobileToolkit::Ads::BaseAd& unit,
                         std::vector<Engine::Subscription>& tokens) {
	// Each handler copies this pointer, so the unit has to outlive the tokens. The handlers ignore
	// the string argument, so every event of this kind reaches the one unit.
	MobileToolkit::Ads::BaseAd* target = &unit;
	tokens.push_back(
	    callbacks.OnAdLoadedEvent.Subscribe([target](const std::string&, const AdInfo&) { target->OnLoadSuccess(); }));
	tokens.push_back(callbacks.OnAdLoadFailedEvent.Subscribe(
	    [target](const std::string&, const ErrorInfo& error) { target->OnLoadError(error.ToString()); }));
	tokens.push_back(
	    callbacks.OnAdDisplayFailedEvent.Subscribe([target](const std::string&, const ErrorInfo& error, const AdInfo&) {
		    target->OnShowError(error.ToString());
	    }));
	tokens.push_back(
	    callbacks.OnAdHiddenEvent.Subscribe([target](const std::string&, const AdInfo&) { target->OnHide(); }));
	tokens.push_back(
	    callbacks.OnAdClickedEvent.Subscribe([target](const std::string&, const AdInfo&) { target->OnClick(); }));
	tokens.push_back(callbacks.OnAdRevenuePaidEvent.Subscribe([target](const std::string&, const AdInfo& info) {
		// Set before OnShow, which reports the show together with the network.
		target->SetNetworkID(info.NetworkName);
		target->OnShow();
	}));
}

void RefuseShow(MobileToolkit::Ads::BaseAd& unit, const std::string_view errorText) {
	Debug::LogError(errorText);
	unit.OnShowError(errorText);
}
} // namespace Tarvo::AppLovinMAX::Detail
