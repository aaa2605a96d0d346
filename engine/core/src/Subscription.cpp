#include "engine/core/Subscription.h"

#include "SubscriptionRegistry.h"

#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace Engine {
namespace {
// Every token holding an entry, by address, so that the tokens inside a destroyed component's memory can be ended
// before that memory is freed at the end of the frame.
struct Registry {
	std::mutex Mutex;
	std::set<const Subscription*> Live;
};

Registry& Tokens() {
	// Never destroyed: tokens in statics may be reset after every other static is gone.
	static Registry& registry = *new Registry;
	return registry;
}

void Enter(const Subscription* token) {
	Registry& registry = Tokens();
	const std::lock_guard lock(registry.Mutex);
	registry.Live.insert(token);
}
void Leave(const Subscription* token) {
	Registry& registry = Tokens();
	const std::lock_guard lock(registry.Mutex);
	registry.Live.erase(token);
}
} // namespace

Subscription::Subscription(std::weak_ptr<Detail::SubscriptionSource> source, const std::uint64_t id)
    : m_Source(std::move(source)), m_Id(id) {
	if (m_Id != 0) {
		Enter(this);
	}
}

Subscription::Subscription(Subscription&& other) noexcept
    : m_Source(std::move(other.m_Source)), m_Id(std::exchange(other.m_Id, 0)) {
	if (m_Id != 0) {
		Leave(&other);
		Enter(this);
	}
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
	if (this != &other) {
		Reset();
		m_Source = std::move(other.m_Source);
		m_Id = std::exchange(other.m_Id, 0);
		if (m_Id != 0) {
			Leave(&other);
			Enter(this);
		}
	}
	return *this;
}

Subscription::~Subscription() {
	Reset();
}

void Subscription::Reset() {
	if (m_Id != 0) {
		Leave(this);
		// Outside the registry's lock: taking the entry off may destroy a handler that owns tokens of its own.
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

void Detail::EndSubscriptionsWithin(const void* begin, const std::size_t size) {
	const auto* first = static_cast<const unsigned char*>(begin);
	std::vector<Subscription*> inside;
	{
		Registry& registry = Tokens();
		const std::lock_guard lock(registry.Mutex);
		for (auto it = registry.Live.lower_bound(static_cast<const Subscription*>(begin)); it != registry.Live.end();
		     ++it) {
			const auto* address = reinterpret_cast<const unsigned char*>(*it);
			if (address >= first + size) {
				break;
			}
			inside.push_back(const_cast<Subscription*>(*it));
		}
	}
	for (Subscription* token : inside) {
		token->Reset();
	}
}
} // namespace Engine
