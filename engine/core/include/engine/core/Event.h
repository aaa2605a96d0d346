#pragma once

#include "engine/core/Guarded.h"
#include "engine/core/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
/// A multicast event that anyone may subscribe to and only Owner may raise. A raise calls the handlers subscribed when
/// it starts, in subscription order; handlers may subscribe or unsubscribe anything meanwhile: a handler added during
/// a raise waits for the next one, a handler removed during a raise is skipped if not yet reached.
template <typename Owner, typename... Args> class Event {
public:
	using Handler = std::function<void(Args...)>;

	Event() : m_State(std::make_shared<State>()) {}
	/// A copied owner starts with no subscribers of its own.
	Event(const Event&) : Event() {}
	Event& operator=(const Event&) { return *this; }
	Event(Event&&) = delete;
	Event& operator=(Event&&) = delete;
	~Event() = default;

	/// Adds handler after all others; the returned token unsubscribes when reset or destroyed.
	[[nodiscard]] Subscription Subscribe(Handler handler) {
		const std::uint64_t id = m_State->NextId++;
		m_State->Entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
		return Subscription(std::weak_ptr<Detail::SubscriptionSource>(m_State), id);
	}
	[[nodiscard]] std::size_t SubscriberCount() const { return m_State->Entries.size(); }

private:
	friend Owner;

	struct Entry {
		std::uint64_t Id = 0;
		Handler Callback;
		bool Removed = false;
	};
	struct State final : Detail::SubscriptionSource {
		std::vector<std::shared_ptr<Entry>> Entries;
		std::uint64_t NextId = 1;
		void Unsubscribe(const std::uint64_t id) override {
			for (auto it = Entries.begin(); it != Entries.end(); ++it) {
				if ((*it)->Id == id) {
					(*it)->Removed = true;
					Entries.erase(it);
					return;
				}
			}
		}
	};

	/// Drops every subscriber; their tokens stay harmless. A raise under way calls none of them any more.
	void Clear() {
		for (const std::shared_ptr<Entry>& entry : m_State->Entries) {
			entry->Removed = true;
		}
		m_State->Entries.clear();
	}

	void Raise(Args... args) const {
		Walk([&](const Handler& handler) { handler(args...); });
	}

	/// As Raise, but what a handler throws is logged with origin and the other handlers are still called.
	void RaiseGuarded(const std::string_view origin, Args... args) const {
		Walk([&](const Handler& handler) { RunGuarded(origin, [&] { handler(args...); }); });
	}

	template <typename Call> void Walk(const Call& call) const {
		if (m_State->Entries.empty()) {
			return;
		}
		// Held locally: a handler may destroy the event's owner.
		const std::shared_ptr<State> state = m_State;
		const std::vector<std::shared_ptr<Entry>> snapshot = state->Entries;
		for (const std::shared_ptr<Entry>& entry : snapshot) {
			if (!entry->Removed) {
				call(entry->Callback);
			}
		}
	}

	// Shared with the weak references inside Subscriptions, so a token may outlive the event.
	std::shared_ptr<State> m_State;
};
} // namespace Engine
