/*
 * Fills the partner list's texts and closes its screen on request. The policy links share one
 * text, and the length of m_PrivacyPolicyTexts, set by the screen's builder, decides how many are
 * filled.
 */
#include "mobile_services/consent_flow/advertising_support/CNV_Partners.h"

#include "ScreenClosing.h"
#include "mobile_services/consent_flow/GDPRCommons.h"

namespace AdvertisingSupport {
using Tarvo::MobileToolkit::GDPRCommons;

void CNV_Partners::Start() {
	const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(Tarvo::MobileToolkit::ProjectType::Production);
	GDPRCommons::Fill(m_Header, texts, "privacypolicy", "partners");
	GDPRCommons::Fill(m_Close, texts, "privacypolicy", "close");
	for (const Engine::Handle<Engine::Text>& label : m_PrivacyPolicyTexts) {
		GDPRCommons::Fill(label, texts, "privacypolicy", "privacypolicylink");
	}
}

void CNV_Partners::Close() {
	DestroyScreen(*this);
}
} // namespace AdvertisingSupport
