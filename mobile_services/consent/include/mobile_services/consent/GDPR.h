#pragma once

#include "mobile_services/consent/ConsentCallback.h"
#include "mobile_services/consent/IGDPRForgettable.h"

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace Tarvo::MobileToolkit {
/// The consent hub: carries the two moments at which the player's consent answers change. The answers themselves
/// live in the toolkit profile. Main thread only.
class GDPR {
public:
	/// Raised when the manage-data panel closes with changed switches.
	[[nodiscard]] static Engine::Event<GDPR>& OnConsentChanged();

	/// Queues the callback for the consent panel's acceptance unless the same owner's same operation is queued.
	static void AddConsentCallback(ConsentCallback callback);
	/// Runs every queued callback once, in queue order, and empties the queue; one that throws is logged with its
	/// origin and the others still run. Callbacks queued meanwhile wait for the next call.
	static void InvokeConsentCallbacks();
	/// Raises OnConsentChanged.
	static void InvokeChangeSettingsCallbacks();

	/// Lists a live forgettable (an SDK adapter) for the forget-me request until the returned token is reset or
	/// destroyed; the caller keeps the forgettable alive while the token holds it.
	[[nodiscard]] static Engine::Subscription AddForgettable(IGDPRForgettable& forgettable);
	/// The listed forgettables, in listing order.
	[[nodiscard]] static std::vector<IGDPRForgettable*> Forgettables();

private:
	[[nodiscard]] static std::vector<ConsentCallback>& _ConsentCallbacks();
};
} // namespace Tarvo::MobileToolkit
