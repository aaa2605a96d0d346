#pragma once

#include "mobile_services/ads/BaseAd.h"

#include "sdks/ad_mediation/MediationSdk.h"

#include "engine/core/Subscription.h"

#include <vector>

namespace Tarvo::AppLovinMAX::Detail {
/// Subscribes the unit to the SDK's full-screen callbacks of its kind, in the order loaded, load failed, display
/// failed, hidden, clicked, revenue paid (the impression: network noted, then seen).
void SubscribeFullScreen(Sdks::AdMediation::FullScreenCallbacks& callbacks, MobileToolkit::Ads::BaseAd& unit,
                         std::vector<Engine::Subscription>& tokens);
/// The show of a full-screen unit the SDK no longer has ready: the flow error is logged and the unit closed as
/// after a display failure, so whoever waits for the close is released.
void RefuseShow(MobileToolkit::Ads::BaseAd& unit, std::string_view errorText);
} // namespace Tarvo::AppLovinMAX::Detail
