#pragma once

#include "mobile_services/consent_flow/advertising_support/ToggleInitFlow.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace AdvertisingSupport {
/// The customize screen: what each use of data means, a switch for ads and one for analytics, accept-all and
/// confirm actions.
class CNV_CustomizeExperience : public Engine::Behaviour {
public:
	/// Stores the two switches as the answer and closes the screen.
	void SetCustomConsent();

	// Set by the template.
	Engine::Handle<Engine::Text> m_Header;
	Engine::Handle<Engine::Text> m_Text;
	Engine::Handle<Engine::Text> m_PrivacyPolicy;
	Engine::Handle<Engine::Text> m_Monetization_Header;
	Engine::Handle<Engine::Text> m_Monetization_Explanation;
	Engine::Handle<Engine::Text> m_ThirdPartyStats_Header;
	Engine::Handle<Engine::Text> m_ThirdPartyStats_Explanation;
	Engine::Handle<Engine::Text> m_Debug_Header;
	Engine::Handle<Engine::Text> m_Debug_Explanation;
	Engine::Handle<Engine::Text> m_Inter_Stats_Header;
	Engine::Handle<Engine::Text> m_Inter_Stats_Explanation;
	Engine::Handle<Engine::Text> m_InstallAttribution_Header;
	Engine::Handle<Engine::Text> m_InstallAttribution_Explanation;
	Engine::Handle<Engine::Text> m_Features_Header;
	Engine::Handle<Engine::Text> m_Features_Explanation;
	Engine::Handle<Engine::Text> m_Attribution_Header;
	Engine::Handle<Engine::Text> m_Attribution_Explanation;
	Engine::Handle<Engine::Text> m_Acquisition_Header;
	Engine::Handle<Engine::Text> m_Acquisition_Explanation;
	Engine::Handle<Engine::Text> m_Confirm_Text;
	Engine::Handle<Engine::Text> m_ButtonAcceptAll_Text;
	Engine::Handle<Engine::Text> m_ButtonAcceptAll_TextShadow;
	Engine::Handle<Engine::Text> m_ButtonConfirmChoices_Text;
	Engine::Handle<Engine::Text> m_ButtonConfirmChoices_TextShadow;
	Engine::Handle<ToggleInitFlow> m_ToggleAds;
	Engine::Handle<ToggleInitFlow> m_ToggleAnalytics;

protected:
	void Start() override;
};
} // namespace AdvertisingSupport
