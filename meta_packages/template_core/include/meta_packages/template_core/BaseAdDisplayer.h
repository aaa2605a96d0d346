#pragma once

#include "foundations/core/ProtectedSingletonComponent.h"

#include "engine/core/Routine.h"

#include <string_view>

namespace Tarvo::Templates::Core {
/// Asks the ad manager for an interstitial shortly after a click, input locked under "WaitingForInter" meanwhile.
class BaseAdDisplayer : public Tarvo::Core::Singletons::ProtectedSingletonComponent<BaseAdDisplayer> {
public:
	static constexpr std::string_view TAG = "[AdDisplayer]";
	static constexpr std::string_view LOCK = "WaitingForInter";

	// SETTINGS
	/// Scaled seconds between the request and the interstitial.
	float m_DelayBetweenClickAndAd = 1.0f;
	bool m_LockInputsBeforeAd = true;

	/// Forwards to the scene's ad displayer; without one it warns and does nothing.
	static void RequestAd();
	virtual bool CanShowAd() { return true; }

protected:
	void _RequestAd();

private:
	/// Holds the lock from the request until the display, released however the routine ends.
	static Engine::Routine _DisplayAd(float delay, bool lockInputs);
};
} // namespace Tarvo::Templates::Core
