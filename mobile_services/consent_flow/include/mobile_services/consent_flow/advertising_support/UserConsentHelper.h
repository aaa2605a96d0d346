#pragma once

#include "mobile_services/consent_flow/advertising_support/ToggleInitFlow.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace AdvertisingSupport {
/// An accept action of the consent screens: stores its authored answers once, shows every listed switch on, and
/// closes its screen 0.1 s later.
class UserConsentHelper : public Engine::Behaviour {
public:
	/// Acts on the first call only.
	void SetConsent();

	// Authored.
	bool m_AdsConsent = true;
	bool m_AnalyticsConsent = true;
	std::vector<Engine::Handle<ToggleInitFlow>> m_Toggles;

private:
	bool m_Used = false;
};
} // namespace AdvertisingSupport
