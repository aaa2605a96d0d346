/*
 * Gives platforms their shared start-up steps: Initialize awaits the routine or calls the plain
 * method, as the platform chooses, and Preinitialize fills the object from the ad settings before
 * anything else.
 */
#include "mobile_services/ads/AdPlatform.h"

#include "mobile_services/ads/AdSettings.h"

#include "foundations/core/Debug.h"

namespace Tarvo::MobileToolkit::Ads {
Engine::Routine AdPlatform::Initialize() {
	if (_AsynchronousInitialization()) {
		co_await _InitializeRoutine();
	} else {
		_Initialize();
	}
}

Engine::Routine AdPlatform::Preinitialize() {
	AdSettings::LoadSettingsIntoObject(*this);
	if (_HasPreinitialization()) {
		Debug::LogWarning("[AdPlatform] Your platform requires a preinitialization but the Preinitialize method hasn't "
		                  "been defined. This will lead to a hanging application.");
		co_await nullptr;
	}
}
} // namespace Tarvo::MobileToolkit::Ads
