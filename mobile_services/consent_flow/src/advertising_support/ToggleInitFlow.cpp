/*
 * Runs one consent switch and its fold-out explanation. Start binds the clicks, fills the texts
 * and picks the starting value; Toggle then changes only this component's own state. Nothing is
 * written to the profile here, as the customize screen reads the switch when the player confirms.
 */
#include "mobile_services/consent_flow/advertising_support/ToggleInitFlow.h"

#include "ConsentWidgets.h"
#include "mobile_services/consent_flow/GDPRCommons.h"

#include "mobile_services/toolkit_manager/MobileToolkitManager.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

namespace AdvertisingSupport {
using Tarvo::MobileToolkit::GDPRCommons;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;

using Tarvo::MobileToolkit::ConsentWidgets::ShowEither;

void ToggleInitFlow::Start() {
	Tarvo::MobileToolkit::ConsentWidgets::BindClick(m_ButtonArrow, *this, &ToggleInitFlow::Arrow);
	Tarvo::MobileToolkit::ConsentWidgets::BindClick(m_ButtonToggle, *this, &ToggleInitFlow::Toggle);
	const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(Tarvo::MobileToolkit::ProjectType::Production);
	GDPRCommons::Fill(m_LegitimateInterest, texts, "privacypolicy", "interest");
	GDPRCommons::Fill(m_DisplayPartnersText, texts, "privacypolicy", "partnerslist");
	const MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	if (m_Ads) {
		m_Toggle = StartValue(profile.AdsConsent(), "NO CONSENT ADS");
		ShowEither(m_ToggleOn, m_ToggleOff, m_Toggle);
	}
	// If both flags were set, the analytics value would replace the ads one, since they share
	// m_Toggle.
	if (m_Analytics) {
		m_Toggle = StartValue(profile.AnalyticsConsent(), "NO CONSENT ANALYTICS");
		ShowEither(m_ToggleOn, m_ToggleOff, m_Toggle);
	}
}

// A stored consent counts only once the player has been asked. Before that the switch starts off
// even if the profile holds true, and the message is logged.
bool ToggleInitFlow::StartValue(const bool stored, const char* noMessage) {
	if (MobileToolkitProfile::Instance().AskConsent() == MobileToolkitProfile::AskConsentBehaviour::HasAsked) {
		return stored;
	}
	Debug::LogInfo(noMessage);
	return false;
}

void ToggleInitFlow::Arrow() {
	m_Shown = !m_Shown;
	if (Engine::SceneObject* container = m_ExplanationContainer.Get()) {
		container->SetActive(m_Shown);
	}
	ShowEither(m_ArrowOn, m_ArrowOff, m_Shown);
}

void ToggleInitFlow::Toggle() {
	// The faces are given the coming value, so they match m_Toggle once the next line has flipped
	// it.
	ShowEither(m_ToggleOn, m_ToggleOff, !m_Toggle);
	m_Toggle = !m_Toggle;
}

void ToggleInitFlow::ShowPartners() {
	(void)Engine::Object::Instantiate(m_PartnerCanvas);
}
} // namespace AdvertisingSupport
