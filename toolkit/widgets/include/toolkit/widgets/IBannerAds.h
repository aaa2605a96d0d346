#pragma once

namespace Tarvo::Widgets {
/// What the safe zone asks about the banner ad; the ad flow implements it (an adapter of the ad manager).
class IBannerAds {
public:
	virtual ~IBannerAds() = default;
	[[nodiscard]] virtual bool IsBannerVisible() const = 0;
	/// The banner's top edge in screen pixels from the bottom of the screen.
	[[nodiscard]] virtual float BannerYMax() const = 0;
};
} // namespace Tarvo::Widgets
