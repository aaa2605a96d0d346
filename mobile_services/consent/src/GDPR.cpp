#include "mobile_services/consent/GDPR.h"

#include "engine/core/EngineState.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <exception>

namespace Tarvo::MobileToolkit {
Engine::Event<GDPR>& GDPR::OnConsentChanged() {
	static Engine::Event<GDPR> event;
	return event;
}

std::vector<ConsentCallback>& GDPR::_ConsentCallbacks() {
	static std::vector<ConsentCallback> callbacks;
	static const Engine::Subscription resetHook = Engine::EngineState::AddResetHook([] { callbacks.clear(); });
	return callbacks;
}

void GDPR::AddConsentCallback(ConsentCallback callback) {
	std::vector<ConsentCallback>& callbacks = _ConsentCallbacks();
	const bool queued = std::any_of(callbacks.begin(), callbacks.end(),
	                                [&callback](const ConsentCallback& other) { return other.SameAs(callback); });
	if (!queued) {
		callbacks.push_back(std::move(callback));
	}
}

void GDPR::InvokeConsentCallbacks() {
	// Taken out first: each runs once even when one throws, and one queued by a callback waits for the next call.
	const std::vector<ConsentCallback> running = std::move(_ConsentCallbacks());
	_ConsentCallbacks().clear();
	for (const ConsentCallback& callback : running) {
		try {
			callback.Invoke();
		} catch (const std::exception& error) {
			Debug::LogErrorCat("[GDPR] The consent callback ", callback.Origin(), " failed: ", error.what());
		}
	}
}

void GDPR::InvokeChangeSettingsCallbacks() {
	OnConsentChanged().Raise();
}
} // namespace Tarvo::MobileToolkit
