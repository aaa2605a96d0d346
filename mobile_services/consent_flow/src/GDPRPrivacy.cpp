/*
 * Runs the manage-data panel, where a player edits ad and analytics consent or asks to be
 * forgotten. Awake fills the texts and binds the buttons, then Start copies the stored consents
 * into the component. The flip methods change only those copies and mark them as changed. Back is
 * the single place where they reach the profile, so a panel destroyed in another way drops the
 * edits.
 */
#include "mobile_services/consent_flow/GDPRPrivacy.h"

#include "ConsentWidgets.h"
#include "StartupProjectType.h"
#include "mobile_services/consent_flow/GDPRCommons.h"
#include "mobile_services/consent_flow/GDPRFlow.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/consent/GDPR.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundations/tween_helpers/TweenPresets.h"

#include <string>

namespace Tarvo::MobileToolkit {
namespace {
std::string_view BoolText(const bool value) {
	return value ? "True" : "False";
}
} // namespace

void GDPRPrivacy::InstantiatePanel(ProjectType) {
	(void)Engine::Object::Instantiate(RESOURCE);
}

void GDPRPrivacy::Awake() {
	const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(ProjectType::VZero);
	GDPRCommons::Fill(m_TXT_ADS, texts, "gdpr", "ads");
	GDPRCommons::Fill(m_TXT_Analytics, texts, "gdpr", "analytics");
	GDPRCommons::Fill(m_TXT_DataHeader, texts, "managedata", "header");
	GDPRCommons::Fill(m_TXT_DataHeaderLink, texts, "managedata", "headerlink");
	// Both body texts come from the VZero dictionary and only the key depends on the start-up
	// variant. With no toolkit manager in the scene, StartupProjectType gives Production, so
	// "body_prod" is used.
	GDPRCommons::Fill(m_TXT_DataBody, texts, "managedata",
	                  StartupProjectType() == ProjectType::VZero ? "body_v0" : "body_prod");
	GDPRCommons::Fill(m_TXT_DataBack, texts, "managedata", "back");
	GDPRCommons::Fill(m_TXT_Forget, texts, "managedata", "forget");
	ConsentWidgets::BindClick(m_AdsButton, *this, &GDPRPrivacy::FlipAdConsent);
	ConsentWidgets::BindClick(m_AnalyticsButton, *this, &GDPRPrivacy::FlipAnalyticsConsent);
	ConsentWidgets::BindClick(m_ForgetMeButton, *this, &GDPRPrivacy::ShowForgetMePanel);
	ConsentWidgets::BindClick(m_BackButton, *this, &GDPRPrivacy::Back);
}

void GDPRPrivacy::Start() {
	if (Engine::RectTransform* panel = m_ManageData_Panel.Get()) {
		// Scaled to zero before the tween starts, so the panel does not show at full size first.
		panel->SetLocalScale(Engine::Vector3::zero);
		(void)TweenHelpers::TweenPresets::Preset_ScaleUp_Elastic(*panel);
	}
	const Common::MobileToolkitProfile& profile = Common::MobileToolkitProfile::Instance();
	m_AdConsent = profile.AdsConsent();
	m_AnalyticsConsent = profile.AnalyticsConsent();
	RefreshSwitches();
}

void GDPRPrivacy::RefreshSwitches() {
	ConsentWidgets::ShowEither(m_AdsON, m_AdsOFF, m_AdConsent);
	ConsentWidgets::ShowEither(m_AnalyticsON, m_AnalyticsOFF, m_AnalyticsConsent);
}

void GDPRPrivacy::FlipAdConsent() {
	m_AdConsent = !m_AdConsent;
	m_ChangedSettings = true;
	RefreshSwitches();
}

void GDPRPrivacy::FlipAnalyticsConsent() {
	m_AnalyticsConsent = !m_AnalyticsConsent;
	m_ChangedSettings = true;
	RefreshSwitches();
}

void GDPRPrivacy::ShowForgetMePanel() {
	const Engine::Json& texts = GDPRCommons::GetLocalizationDictionary(StartupProjectType());
	// The accept callback captures nothing, so it does not depend on this panel still existing.
	// Refusing has no callback and leaves the panel as it was.
	Native::PloskNative::Dialogs().ShowDialog(
	    GDPRCommons::GetText(texts, "managedata", "header"), GDPRCommons::GetText(texts, "managedata", "disclaimer"),
	    GDPRCommons::GetText(texts, "managedata", "accept"), [] { GDPRFlow::ForgetUser(); },
	    GDPRCommons::GetText(texts, "managedata", "refuse"), nullptr);
}

void GDPRPrivacy::Back() {
	// The flag records that a switch was touched, not that a value differs: flipping ads twice
	// restores the old consent but still logs and saves.
	if (m_ChangedSettings) {
		// The event name carries the value, for example "gdpr_adconsent_True".
		Analytics::TvAnalytics::LogEvent("gdpr_adconsent_" + std::string(BoolText(m_AdConsent)));
		Analytics::TvAnalytics::LogEvent("gdpr_analyticsconsent_" + std::string(BoolText(m_AnalyticsConsent)));
		// Saved before the callbacks run, so a listener that reads the profile finds the new
		// consents.
		Common::MobileToolkitProfile::Instance().SetConsent(m_AdConsent, m_AnalyticsConsent);
		GDPR::InvokeChangeSettingsCallbacks();
	}
	// The component sits on the screen's root object, so this removes the whole panel.
	Engine::Object::Destroy(&sceneObject());
}
} // namespace Tarvo::MobileToolkit
