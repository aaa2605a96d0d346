#pragma once

#include "toolkit/widgets/AdManagerAds.h"
#include "toolkit/widgets/IBannerAds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace Tarvo::Widgets {
/// A UI rectangle fitted to the screen's safe area that rises above a shown banner ad, with an optional coloured strip
/// under it and an optional camera whose viewport rises with it. Offsets are screen pixels turned into canvas units.
/// Needs a RectTransform on its object.
class SafeZoneUIContainer : public Engine::Behaviour {
public:
	/// Least height kept free for a banner, in pixels.
	static constexpr float MIN_BANNER_SIZE = 145.0f;

	bool m_AutoInit = true;
	Engine::Handle<Engine::Camera> m_Camera;
	bool m_HasBottomBackground = false;
	Engine::Color m_BackgroundColor = Engine::Color::white;

	/// The banner's state, from the ad flow (the scene's ad manager unless set); without it no banner offset ever
	/// applies. Held weakly: the ad flow owns it.
	void SetBannerAds(std::weak_ptr<const IBannerAds> bannerAds) { m_BannerAds = std::move(bannerAds); }

	/// Once: fits the safe area, builds the strip, starts the 5 s banner check and applies a banner already shown.
	void Initialize();
	/// The reaction to the banner's Show: rises above it (at least MIN_BANNER_SIZE pixels).
	void BannerShown();
	/// The reaction to the banner's Hide.
	void BannerHidden();
	/// A strip named name under the container's parent, sizeY canvas units high at yAnchorPos of its height.
	Engine::RectTransform& CreateBackgroundObject(const std::string& name, float sizeY, float yAnchorPos,
	                                              bool defaultVisibility);

	/// Pixels below the safe area's top edge.
	[[nodiscard]] static float SafeOffsetTop();
	/// Pixels above the safe area's bottom edge.
	[[nodiscard]] static float SafeOffsetBottom();
	/// max(MIN_BANNER_SIZE, the banner's top edge), in pixels.
	[[nodiscard]] float BannerSize() const;
	[[nodiscard]] bool BannerOffsetEnabled() const { return m_BannerOffsetEnabled; }
	[[nodiscard]] Engine::RectTransform* BottomBackground() const { return m_BottomBackground.Get(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;

private:
	Engine::Routine CheckBannerIntegrity();
	[[nodiscard]] bool IsBannerVisible() const;
	// Canvas units per screen pixel.
	[[nodiscard]] float UnitsPerPixel() const;

	std::weak_ptr<const IBannerAds> m_BannerAds = AdManagerAds::Shared();
	Engine::Handle<Engine::RectTransform> m_BottomBackground;
	bool m_BannerOffsetEnabled = false;
	bool m_Initialized = false;
	float m_LatestBannerSize = 0.0f;
};
} // namespace Tarvo::Widgets
