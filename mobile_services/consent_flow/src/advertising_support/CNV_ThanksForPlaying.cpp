/*
 * Fills the welcome screen's texts and leads on to the customize screen. Accepting is not handled
 * here; the screen's builder binds that button to a UserConsentHelper on the root.
 */
#include "mobile_services/consent_flow/advertising_support/CNV_ThanksForPlaying.h"

#include "ScreenClosing.h"
#include "mobile_services/consent_flow/GDPRCommons.h"

namespace AdvertisingSupport {
using Tarvo::MobileToolkit::GDPRCommons;

void CNV_ThanksForPlaying::Start() {
	const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(Tarvo::MobileToolkit::ProjectType::Production);
	if (Engine::Text* header = m_Header.Get()) {
		// The header passes through WithProductName before it is set, so it cannot use Fill and
		// needs its own null check.
		header->SetText(GDPRCommons::WithProductName(GDPRCommons::GetText(texts, "privacypolicy", "header")));
	}
	GDPRCommons::Fill(m_TermOfUses, texts, "privacypolicy", "termofuse");
	GDPRCommons::Fill(m_TermOfUsesCustomize, texts, "privacypolicy", "termofusecustomize");
	GDPRCommons::Fill(m_PrivacyPolicy, texts, "privacypolicy", "privacypolicy");
	GDPRCommons::Fill(m_LegalAge, texts, "privacypolicy", "legalage");
	GDPRCommons::Fill(m_Text, texts, "privacypolicy", "text");
	GDPRCommons::Fill(m_Accept, texts, "privacypolicy", "accept");
	GDPRCommons::Fill(m_AcceptShadow, texts, "privacypolicy", "accept");
}

void CNV_ThanksForPlaying::ShowCustomizeExperience() {
	(void)Engine::Object::Instantiate(m_CustomizeExperienceCanvasTemplate);
	// The next screen is created first, then the canvas root goes, taking both orientation layouts
	// with it.
	DestroyScreen(*this);
}
} // namespace AdvertisingSupport
