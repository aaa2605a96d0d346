/*
 * Answers a tracking authorization request with a logged warning and opens no dialog; the callback
 * for the result is empty.
 */
#include "mobile_services/consent_flow/advertising_support/ContextScreenView.h"

#include "foundations/core/Debug.h"

namespace AdvertisingSupport {
void ContextScreenView::RequestAuthorizationTracking() {
	Debug::LogWarning("Corvel iOS Support: Tried to request iOS App Tracking Transparency native dialog, but the "
	                  "current platform is not iOS.");
}

void ContextScreenView::AuthorizationTrackingReceived(int) {}
} // namespace AdvertisingSupport
