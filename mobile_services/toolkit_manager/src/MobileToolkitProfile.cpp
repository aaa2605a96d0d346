/*
 * Holds the player's toolkit state in preference fields: ad counters, consent answers, attribution
 * and the last remote version. Methods change a field in memory and then save it, except the
 * enforced consent, which is never saved.
 */
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/app/Application.h"
#include "foundations/extensions/TimeExtensions.h"

namespace Tarvo::MobileToolkit::Common {

// On a first launch the defaults are written to the store as the fields are built, in this order.
MobileToolkitProfile::MobileToolkitProfile()
    : m_AdsInterSeen("AdsInterSeen", 0, PrefsFields::IntPrefsField::MergeMethod::Replace),
      m_AdsRewardedSeen("AdsRewardedSeen", 0, PrefsFields::IntPrefsField::MergeMethod::Replace),
      m_FirebaseRemoteLatestVersion("FirebaseRemoteLatestVersion", "",
                                    PrefsFields::StringPrefsField::MergeMethod::Replace),
      m_RegisteredForAttribution("RegisteredForAttribution", false, PrefsFields::BoolPrefsField::MergeMethod::Replace),
      m_RegisteredForAttributionTimestamp("RegisteredForAttributionTS", 0.0,
                                          PrefsFields::DoublePrefsField::MergeMethod::Replace),
      m_AskConsent("AskConsent", AskConsentBehaviour::Default),
      m_AdsConsent("AdsConsent", false, PrefsFields::BoolPrefsField::MergeMethod::Replace),
      m_AnalyticsConsent("AnalyticsConsent", false, PrefsFields::BoolPrefsField::MergeMethod::Replace) {}

void MobileToolkitProfile::AdInterSeen() {
	// The counter is raised in memory first, so a reader sees the new count as soon as this
	// returns.
	m_AdsInterSeen.AlterValue(1);
	m_AdsInterSeen.Save(true);
}

void MobileToolkitProfile::AdRewardedSeen() {
	m_AdsRewardedSeen.AlterValue(1);
	m_AdsRewardedSeen.Save(true);
}

void MobileToolkitProfile::SetConsent(const bool adConsent, const bool analyticsConsent) {
	m_AdsConsent.SetValue(adConsent);
	m_AnalyticsConsent.SetValue(analyticsConsent);
	m_AskConsent.SetValue(AskConsentBehaviour::HasAsked);
	// All three fields are saved before returning, so the answer survives even if the process is
	// killed right afterwards.
	m_AdsConsent.Save(true);
	m_AnalyticsConsent.Save(true);
	m_AskConsent.Save(true);
}

void MobileToolkitProfile::EnforceGDPR() {
	// Without a Save these values last for the session: after a restart the stored answer is back,
	// for example a refusal with HasAsked.
	m_AskConsent.SetValue(AskConsentBehaviour::ShouldAsk);
	m_AdsConsent.SetValue(true);
	m_AnalyticsConsent.SetValue(true);
}

void MobileToolkitProfile::RegisterForAttribution() {
	m_RegisteredForAttribution.SetValue(true);
	m_RegisteredForAttribution.Save(false);
	// The time comes from the local clock, so it can differ from UTC by the zone offset.
	m_RegisteredForAttributionTimestamp.SetValue(TimeExtensions::ToTimestamp(TimeExtensions::Now()));
	m_RegisteredForAttributionTimestamp.Save(true);
}

void MobileToolkitProfile::UpdateFirebaseRemoteLatestVersion() {
	m_FirebaseRemoteLatestVersion.SetValue(Engine::Application::Version());
	m_FirebaseRemoteLatestVersion.Save(true);
}
} // namespace Tarvo::MobileToolkit::Common
