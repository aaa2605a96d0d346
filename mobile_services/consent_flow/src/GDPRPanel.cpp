/*
 * Runs the consent panel from creation to answer. Awake fills the labels and binds the two
 * buttons, Start plays the opening animation, and ToggleAgreement then unlocks or locks OK. Accept
 * ends the panel's life after the answer is stored and everyone waiting for it has been told.
 */
#include "mobile_services/consent_flow/GDPRPanel.h"

#include "ConsentWidgets.h"
#include "mobile_services/consent_flow/GDPRCommons.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/consent/GDPR.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundations/tween_helpers/TweenPresets.h"

namespace Tarvo::MobileToolkit {
void GDPRPanel::InstantiatePanel(const ProjectType type) {
	switch (type) {
	case ProjectType::VZero: (void)Engine::Object::Instantiate(RESOURCE_V0); break;
	case ProjectType::Production: (void)Engine::Object::Instantiate(RESOURCE_PROD); break;
	}
}

void GDPRPanel::Awake() {
	// The VZero texts serve both panels, which works because the two variants share one prefix.
	const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(ProjectType::VZero);
	if (Engine::Text* header = m_TXT_Header.Get()) {
		header->SetText(GDPRCommons::WithProductName(GDPRCommons::GetText(texts, "gdpr", "header")));
	}
	GDPRCommons::Fill(m_TXT_Body, texts, "gdpr", "body");
	GDPRCommons::Fill(m_TXT_Footer, texts, "gdpr", "explanation");
	GDPRCommons::Fill(m_TXT_Agree, texts, "gdpr", "agree");
	GDPRCommons::Fill(m_TXT_Play, texts, "gdpr", "play");
	(void)StartRoutine(RebuildAgreeLayout());
	ConsentWidgets::BindClick(m_BTN_Agree, *this, &GDPRPanel::ToggleAgreement);
	ConsentWidgets::BindClick(m_BTN_OK, *this, &GDPRPanel::Accept);
}

Engine::Routine GDPRPanel::RebuildAgreeLayout() {
	// Waits until the labels filled in Awake have their new text, so the row is measured with it.
	// The handle is resolved after the wait because the layout may be gone by then.
	co_await Engine::Wait::EndOfFrame();
	if (Engine::RectTransform* layout = m_AgreeLayout.Get()) {
		Engine::LayoutRebuilder::RebuildLayoutNow(*layout);
	}
}

void GDPRPanel::Start() {
	if (Engine::RectTransform* panel = m_GDPR_Panel.Get()) {
		// Starts from nothing, so the elastic tween has the whole size to grow through.
		panel->SetLocalScale(Engine::Vector3::zero);
		(void)TweenHelpers::TweenPresets::Preset_ScaleUp_Elastic(*panel);
	}
	// Resets the flag alone; the check mark and the OK button keep the state the template gave
	// them until the first toggle.
	m_Agreement = false;
}

void GDPRPanel::ToggleAgreement() {
	m_Agreement = !m_Agreement;
	if (Engine::SceneObject* checkmark = m_BTN_Agree_Checkmark.Get()) {
		checkmark->SetActive(m_Agreement);
	}
	if (Engine::Shadow* shadow = m_BTN_AgreeShadow.Get()) {
		shadow->SetEnabled(!m_Agreement);
	}
	if (Engine::Image* image = m_BTN_AgreeMainImage.Get()) {
		// Changes just the alpha of the current colour, so the tint set by the template survives:
		// 0.5 when ticked, 1 when not.
		Engine::Color color = image->color();
		color.a = m_Agreement ? 0.5f : 1.0f;
		image->SetColor(color);
	}
	if (Engine::Button* ok = m_BTN_OK.Get()) {
		ok->SetInteractable(m_Agreement);
	}
	if (Engine::Shadow* shadow = m_BTN_OKShadow.Get()) {
		shadow->SetEnabled(m_Agreement);
	}
}

void GDPRPanel::Accept() {
	// Stored first, so a callback that reads the profile already finds the granted consents.
	Common::MobileToolkitProfile::Instance().SetConsent(true, true);
	// Reported after the callbacks, so the analytics facade they start up receives it.
	GDPR::InvokeConsentCallbacks();
	Analytics::TvAnalytics::LogEvent("gdpr_initialconsent");
	Engine::Object::Destroy(&sceneObject());
}
} // namespace Tarvo::MobileToolkit
