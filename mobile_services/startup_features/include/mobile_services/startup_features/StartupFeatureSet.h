#pragma once

namespace Tarvo::MobileToolkit {
/// The mobile services a shipped build starts behind the splash: the internet checker, the ad manager on the
/// registered ad platforms with its analytics, the remote settings and the analytics and attribution adapters.
class StartupFeatureSet {
public:
	/// Registers the platforms and adapters and hands every feature to the start-up; before the splash scene loads.
	/// Calling it again changes nothing.
	static void Install();
};
} // namespace Tarvo::MobileToolkit
