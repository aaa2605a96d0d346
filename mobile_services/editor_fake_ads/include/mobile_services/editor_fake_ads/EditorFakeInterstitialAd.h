#pragma once

#include "mobile_services/ads/BaseInterstitialAd.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string_view>

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
/// Loads after 2 s while the settings make fake interstitials available; shows a copy of the overlay whose root
/// button clicks and whose "CloseButton" closes.
class EditorFakeInterstitialAd : public BaseInterstitialAd {
public:
	static constexpr std::string_view OVERLAY_RESOURCE_PATH = "EditorFakeAds_Interstitial";

	using BaseInterstitialAd::BaseInterstitialAd;

	void ProviderLoad(std::string_view placementID) override;
	void ProviderShow(std::string_view placementID) override;
	/// Destroys the overlay, then the close sequence.
	void HideFakeObject();

private:
	Engine::Routine LoadAfterDelay();

	Engine::Handle<Engine::SceneObject> m_FakeInterstitial;
};
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
