#pragma once

#include "mobile_services/ads/BaseBannerAd.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string_view>

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
/// A banner overlay made with the unit, kept across scene loads and hidden until shown; it always loads, after 1 s.
class EditorFakeBannerAd : public BaseBannerAd {
public:
	static constexpr std::string_view OVERLAY_RESOURCE_PATH = "EditorFakeAds_Banner";

	explicit EditorFakeBannerAd(AdManager& manager);

	[[nodiscard]] bool _PlatformAutomaticallyShowsOnLoad() const override { return false; }
	void ProviderLoad(std::string_view placementID) override;
	void ProviderShow(std::string_view placementID) override;
	void ProviderHide() override;
	void Destroy() override {}

private:
	Engine::Routine LoadAfterDelay();

	Engine::Handle<Engine::SceneObject> m_FakeBanner;
};
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
