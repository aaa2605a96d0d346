#pragma once

namespace Tarvo::MobileToolkit::Ads {
/// The fixed list of ad platforms "MTAdSettings" may name: the mediation provider and the editor fake ads.
class AdPlatforms {
public:
	/// Registers both with the ad platform registry; the start-up calls it before it asks for a platform. Calling it
	/// again changes nothing.
	static void RegisterAll();
};
} // namespace Tarvo::MobileToolkit::Ads
