/*
 * Opens the consent screen from a routine that AskPermissions starts and that yields once
 * afterwards. The tracking callback ignores its argument and does nothing.
 */
#include "mobile_services/consent_flow/advertising_support/ContextScreenManager.h"

#include "engine/core/Object.h"

namespace AdvertisingSupport {
Engine::Routine ContextScreenManager::CO_LoadNextScene() {
	DefaultFlow();
	co_await nullptr;
}

void ContextScreenManager::DefaultFlow() {
	(void)Engine::Object::Instantiate(m_ThanksForPlaying_Consent);
}

void ContextScreenManager::AskPermissions() {
	(void)StartRoutine(CO_LoadNextScene());
}

void ContextScreenManager::AuthorizationTrackingReceived(int) {}
} // namespace AdvertisingSupport
