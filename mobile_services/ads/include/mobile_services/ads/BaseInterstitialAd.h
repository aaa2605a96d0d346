#pragma once

#include "mobile_services/ads/BaseAd.h"

#include "engine/core/Event.h"

namespace Tarvo::MobileToolkit::Ads {
/// The interstitial unit. Its close runs, in order: the pacing reset and AdManager::OnAdClosed, the Hide status, the
/// showing flag cleared, OnAfterClose (the unit still Ready), Ready cleared, a new load under the same name.
class BaseInterstitialAd : public BaseAd {
public:
	/// Raised after an interstitial closed (also after one that failed to display); subscribe for one ad.
	[[nodiscard]] static Engine::Event<BaseInterstitialAd>& OnAfterClose();

	explicit BaseInterstitialAd(AdManager& manager);

	[[nodiscard]] bool IsShowing() const { return m_IsShowing; }

	void _Load(std::string_view placementID) override;
	/// A unit that is not ready only requests a load (false).
	bool _Show(std::string_view placementID) override;
	/// Refused with a warning.
	void _Hide() override;
	/// While showing, the close sequence follows the ShowError status.
	void OnShowError(std::string_view error) override;
	/// The close sequence; a close reported for an ad that is not showing is ignored.
	void OnHide() override;

protected:
	bool m_IsShowing = false;
};
} // namespace Tarvo::MobileToolkit::Ads
