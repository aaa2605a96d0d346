#include "mobile_services/consent/GDPR.h"

#include "engine/core/EngineState.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace Tarvo::MobileToolkit {
Engine::Event<GDPR>& GDPR::OnConsentChanged() {
	static Engine::Event<GDPR> event;
	return event;
}

namespace {
// An event would do the bookkeeping, but the forget-me request asks for work; a plain list keeps that honest.
class ForgettableList : public Engine::Detail::SubscriptionSource {
public:
	void Unsubscribe(const std::uint64_t id) override {
		std::erase_if(Entries,
		              [id](const std::pair<std::uint64_t, IGDPRForgettable*>& entry) { return entry.first == id; });
	}
	std::vector<std::pair<std::uint64_t, IGDPRForgettable*>> Entries;
	std::uint64_t NextId = 1;
};

// Shared with the tokens, which may outlive the list at exit.
std::shared_ptr<ForgettableList>& Listed() {
	static std::shared_ptr<ForgettableList> list = std::make_shared<ForgettableList>();
	return list;
}
} // namespace

Engine::Subscription GDPR::AddForgettable(IGDPRForgettable& forgettable) {
	ForgettableList& list = *Listed();
	const std::uint64_t id = list.NextId++;
	list.Entries.emplace_back(id, &forgettable);
	return Engine::Subscription(Listed(), id);
}

std::vector<IGDPRForgettable*> GDPR::Forgettables() {
	std::vector<IGDPRForgettable*> forgettables;
	for (const auto& [id, forgettable] : Listed()->Entries) {
		forgettables.push_back(forgettable);
	}
	return forgettables;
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
