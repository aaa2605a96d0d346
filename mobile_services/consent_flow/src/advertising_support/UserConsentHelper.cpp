/*
 * Stores the helper's two consent flags once, turns its listed switches on and destroys its own
 * scene object 0.1 seconds later.
 */
#include "mobile_services/consent_flow/advertising_support/UserConsentHelper.h"

#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace AdvertisingSupport {
void UserConsentHelper::SetConsent() {
	if (m_Used) {
		return;
	}
	m_Used = true;
	Tarvo::MobileToolkit::Common::MobileToolkitProfile::Instance().SetConsent(m_AdsConsent, m_AnalyticsConsent);
	for (const Engine::Handle<ToggleInitFlow>& handle : m_Toggles) {
		if (ToggleInitFlow* toggle = handle.Get()) {
			// Forced off first, so the flip ends on whatever the switch showed before.
			toggle->SetToggleActive(false);
			toggle->Toggle();
		}
	}
	Engine::Object::Destroy(&sceneObject(), 0.1f);
}
} // namespace AdvertisingSupport
