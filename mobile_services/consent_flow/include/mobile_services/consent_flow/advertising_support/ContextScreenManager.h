#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace AdvertisingSupport {
/// Runs the first-launch consent screens: builds the first screen; the screens store the answer themselves.
class ContextScreenManager : public Engine::Behaviour {
public:
	/// Shows the first screen, waits one frame and ends.
	Engine::Routine CO_LoadNextScene();
	/// Builds the first consent screen.
	void DefaultFlow();
	/// Starts CO_LoadNextScene on this object.
	void AskPermissions();
	/// Nothing: tracking authorisation is asked on no platform of this build.
	void AuthorizationTrackingReceived(int status);

	// Authored: template names.
	std::string m_ThanksForPlaying_NoConsent;
	std::string m_ThanksForPlaying_Consent = "CNV_ThanksForPlaying";
	bool m_AskConsentDisplayed = false;
};
} // namespace AdvertisingSupport
