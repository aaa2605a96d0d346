#include "engine/core/Subscription.h"

#include <utility>

namespace Engine {
Subscription::Subscription(std::weak_ptr<Detail::SubscriptionSource> source, const std::uint64_t id)
    : m_Source(std::move(source)), m_Id(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : m_Source(std::move(other.m_Source)), m_Id(std::exchange(other.m_Id, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
	if (this != &other) {
		Reset();
		m_Source = std::move(other.m_Source);
		m_Id = std::exchange(other.m_Id, 0);
	}
	return *this;
}

Subscription::~Subscription() {
	Reset();
}

void Subscription::Reset() {
	if (m_Id != 0) {
		if (const std::shared_ptr<Detail::SubscriptionSource> source = m_Source.lock()) {
			source->Unsubscribe(m_Id);
		}
	}
	m_Source.reset();
	m_Id = 0;
}

bool Subscription::IsActive() const {
	return m_Id != 0 && !m_Source.expired();
}
} // namespace Engine
