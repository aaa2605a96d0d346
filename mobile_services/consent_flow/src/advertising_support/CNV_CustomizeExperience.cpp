/*
 * Drives one layout of the customize screen: Start fills its texts, and confirming stores the
 * state of its two consent toggles before closing the screen. The toggles hold the choice until
 * then, so leaving by another route through this class saves nothing. The texts come from the
 * Production dictionary whatever the start-up variant is.
 */
#include "mobile_services/consent_flow/advertising_support/CNV_CustomizeExperience.h"

#include "ScreenClosing.h"
#include "mobile_services/consent_flow/GDPRCommons.h"

#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include <utility>

namespace AdvertisingSupport {
using Tarvo::MobileToolkit::GDPRCommons;

void CNV_CustomizeExperience::Start() {
	const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(Tarvo::MobileToolkit::ProjectType::Production);
	// Pairs the address of each text handle with its key in the "privacypolicy" section.
	// "acceptall" and "confirmchoice" appear twice because those buttons have a shadow copy that
	// must show the same words as the label.
	const std::pair<const Engine::Handle<Engine::Text>*, const char*> labels[] = {
	    {&m_Header, "customizeheader"},
	    {&m_Text, "customize"},
	    {&m_PrivacyPolicy, "CTAprivacypolicy"},
	    {&m_Monetization_Header, "header_monetization"},
	    {&m_Monetization_Explanation, "monetization_explanation"},
	    {&m_ThirdPartyStats_Header, "header_other_statistics"},
	    {&m_ThirdPartyStats_Explanation, "other_statistics_explanation"},
	    {&m_Debug_Header, "header_debug"},
	    {&m_Debug_Explanation, "debug_explanation"},
	    {&m_Inter_Stats_Header, "header_intern_analysis"},
	    {&m_Inter_Stats_Explanation, "intern_analysis_explanation"},
	    {&m_InstallAttribution_Header, "header_installs_attribution"},
	    {&m_InstallAttribution_Explanation, "installs_attribution_explanation"},
	    {&m_Features_Header, "header_product_features"},
	    {&m_Features_Explanation, "product_features_explanation"},
	    {&m_Attribution_Header, "header_attribution"},
	    {&m_Attribution_Explanation, "attribution_explanation"},
	    {&m_Acquisition_Header, "header_acquisition"},
	    {&m_Acquisition_Explanation, "acquisition_explanation"},
	    {&m_Confirm_Text, "termofusecustomization"},
	    {&m_ButtonAcceptAll_Text, "acceptall"},
	    {&m_ButtonAcceptAll_TextShadow, "acceptall"},
	    {&m_ButtonConfirmChoices_Text, "confirmchoice"},
	    {&m_ButtonConfirmChoices_TextShadow, "confirmchoice"},
	};
	for (const auto& [label, key] : labels) {
		GDPRCommons::Fill(*label, texts, "privacypolicy", key);
	}
}

void CNV_CustomizeExperience::SetCustomConsent() {
	const ToggleInitFlow* ads = m_ToggleAds.Get();
	const ToggleInitFlow* analytics = m_ToggleAnalytics.Get();
	// A toggle that is missing counts as refused. With ads on and no analytics toggle, the profile
	// receives true and false. This must come before the screen is destroyed, as the toggles go
	// with it.
	Tarvo::MobileToolkit::Common::MobileToolkitProfile::Instance().SetConsent(
	    ads != nullptr && ads->ToggleActive(), analytics != nullptr && analytics->ToggleActive());
	DestroyScreen(*this);
}
} // namespace AdvertisingSupport
