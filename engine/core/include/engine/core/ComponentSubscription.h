#pragma once

#include "engine/core/Subscription.h"

#include <utility>

namespace Engine {
/// The subscription token of a component that stays copyable: a copy (the component's clone) starts unsubscribed,
/// since its own Awake or OnEnable subscribes it.
class ComponentSubscription {
public:
	ComponentSubscription() = default;
	ComponentSubscription(const ComponentSubscription&) {}
	ComponentSubscription& operator=(const ComponentSubscription&) {
		m_Token.Reset();
		return *this;
	}
	/// Holds the token; the one held before is unsubscribed.
	ComponentSubscription& operator=(Subscription&& token) {
		m_Token = std::move(token);
		return *this;
	}

	/// Unsubscribes at once.
	void Reset() { m_Token.Reset(); }
	[[nodiscard]] bool IsActive() const { return m_Token.IsActive(); }

private:
	Subscription m_Token;
};
} // namespace Engine
