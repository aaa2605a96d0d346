#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace AdvertisingSupport {
/// The tracking-authorisation step of a consent screen; this build runs on no platform that has one.
class ContextScreenView : public Engine::Behaviour {
public:
	/// Never raised on this build's platforms.
	Engine::Event<ContextScreenView> sentTrackingAuthorizationRequest;

	/// Warns that the platform has no tracking-authorisation dialog.
	void RequestAuthorizationTracking();
	void AuthorizationTrackingReceived(int status);
};
} // namespace AdvertisingSupport
