/*
 * Decides whether the player has to be asked, and routes settings and forget-me requests to the
 * panel or the services that carry them out.
 */
#include "mobile_services/consent_flow/GDPRFlow.h"

#include "StartupProjectType.h"
#include "mobile_services/consent_flow/GDPRPanel.h"
#include "mobile_services/consent_flow/GDPRPrivacy.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/consent/GDPR.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

namespace Tarvo::MobileToolkit {
using Common::MobileToolkitProfile;

void GDPRFlow::AskConsentIfNeeded(std::optional<ConsentCallback> callback) {
	if (MobileToolkitProfile::Instance().AskConsent() == MobileToolkitProfile::AskConsentBehaviour::ShouldAsk) {
		if (callback) {
			// Queued before the panel opens, because GDPRPanel::Accept is what later runs the
			// queue. The callback therefore stays pending until the player presses OK.
			GDPR::AddConsentCallback(std::move(*callback));
		}
		GDPRPanel::InstantiatePanel(StartupProjectType());
		return;
	}
	if (callback) {
		callback->Invoke();
	}
}

void GDPRFlow::ChangeGDPRSettings() {
	GDPRPrivacy::InstantiatePanel(StartupProjectType());
}

void GDPRFlow::ForgetUser() {
	Analytics::TvAnalytics::ForgetUser();
	for (IGDPRForgettable* forgettable : GDPR::Forgettables()) {
		forgettable->GDPRForgetUser();
	}
	Analytics::TvAnalytics::LogEvent("gdpr_forgetme");
}
} // namespace Tarvo::MobileToolkit
