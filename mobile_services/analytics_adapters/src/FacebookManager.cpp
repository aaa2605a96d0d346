/*
 * Brings up the app events SDK, applies the stored consent and then announces that it is ready.
 * Start begins the initialization, InitCallback finishes it, and the OnInit event lets
 * FacebookAnalytics release its buffered events.
 */
#include "mobile_services/analytics_adapters/FacebookManager.h"

#include "mobile_services/toolkit_manager/MobileToolkitManager.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "sdks/app_events/AppEventsSdk.h"
#include "sdks/app_events/CodelessUIInteraction.h"

#include "engine/core/Handle.h"

namespace Tarvo::Facebook {
namespace {
using Sdk = Sdks::AppEvents::AppEventsSdk;
using MobileToolkit::Common::MobileToolkitProfile;
using AskConsentBehaviour = MobileToolkitProfile::AskConsentBehaviour;
} // namespace

// A function-local static is built on first use, so a backend can subscribe before a manager
// exists.
Engine::Event<FacebookManager>& FacebookManager::OnInit() {
	static Engine::Event<FacebookManager> event;
	return event;
}

Engine::Routine FacebookManager::Instantiate(Engine::SceneObject&) {
	co_return;
}

void FacebookManager::RegisterPlatform() {
	MobileToolkit::MobileToolkitManager::AddInstantiablePlatform<FacebookManager>(PlatformType::Analytics);
}

void FacebookManager::Start() {
	// With the SDK already up, only the activation is repeated; InitCallback is skipped and OnInit
	// is not raised.
	if (Sdk::IsInitialized()) {
		Sdk::ActivateApp();
		return;
	}
	// The manager may be destroyed before the SDK answers, so the callback holds a handle and does
	// nothing if the object is gone.
	Sdk::Init([self = Engine::Handle<FacebookManager>(this)] {
		if (FacebookManager* live = self.Get()) {
			live->InitCallback();
		}
	});
}

void FacebookManager::InitCallback() {
	if (!Sdk::IsInitialized()) {
		return;
	}
	const MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	// Default leaves the SDK's own flags untouched. Otherwise collection is on only after an
	// answer that granted it, so a question still pending counts as a refusal.
	if (profile.AskConsent() != AskConsentBehaviour::Default) {
		const bool allowed = profile.AskConsent() == AskConsentBehaviour::HasAsked && profile.AnalyticsConsent();
		Sdk::SetAdvertiserIDCollectionEnabled(allowed);
		Sdk::SetAutoLogAppEventsEnabled(allowed);
	}
	if (auto* codeless = Engine::Object::FindFirstOfType<Sdks::AppEvents::CodelessUIInteraction>()) {
		codeless->SetEnabled(false);
	}
	Sdk::ActivateApp();
	// Raised last, so that buffered events go out with the consent flags already set.
	OnInit().Raise();
}
} // namespace Tarvo::Facebook
