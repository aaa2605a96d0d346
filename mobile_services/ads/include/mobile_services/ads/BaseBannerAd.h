#pragma once

#include "mobile_services/ads/BaseAd.h"

namespace Tarvo::MobileToolkit::Ads {
/// The banner unit: shown, hidden, or marked to show as soon as it has loaded.
class BaseBannerAd : public BaseAd {
public:
	static constexpr float DEFAULT_BANNER_HEIGHT = 145.0f;

	explicit BaseBannerAd(AdManager& manager);

	[[nodiscard]] bool Shown() const { return m_Shown; }

	void _Load(std::string_view placementID) override;
	/// False when already shown; marks a banner that is not ready to show once loaded (false).
	bool _Show(std::string_view placementID) override;
	/// Hides a shown banner and drops a pending show.
	void _Hide() override;
	void OnLoadSuccess() override;

	[[nodiscard]] virtual bool _PlatformAutomaticallyShowsOnLoad() const = 0;
	virtual void ProviderHide() = 0;
	/// Screen pixels covered by the banner.
	[[nodiscard]] virtual float GetYMax() { return DEFAULT_BANNER_HEIGHT; }
	virtual void Destroy() = 0;

	/// Waits to the end of the frame, then shows when a show is pending, else hides.
	Engine::Routine ShowOnLoadBehaviour();

protected:
	bool m_Shown = false;
	bool m_ShowOnLoad = false;
};
} // namespace Tarvo::MobileToolkit::Ads
