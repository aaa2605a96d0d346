#pragma once

#include <cstdint>
#include <memory>

namespace Engine {
namespace Detail {
/// Something that hands out Subscriptions and takes an entry back by its id.
class SubscriptionSource {
public:
	virtual ~SubscriptionSource() = default;
	virtual void Unsubscribe(std::uint64_t id) = 0;
};
} // namespace Detail

/// Owns one entry in an event or hook list: resetting or destroying it takes the entry off. Move-only; an empty
/// token and a token that outlives its source are both harmless.
class [[nodiscard]] Subscription {
public:
	Subscription() = default;
	Subscription(std::weak_ptr<Detail::SubscriptionSource> source, std::uint64_t id);
	Subscription(Subscription&& other) noexcept;
	Subscription& operator=(Subscription&& other) noexcept;
	Subscription(const Subscription&) = delete;
	Subscription& operator=(const Subscription&) = delete;
	~Subscription();

	/// Unsubscribes at once; the handler is not called by any later raise, nor by the rest of a running one.
	void Reset();
	/// True while the token holds an entry whose source still exists.
	[[nodiscard]] bool IsActive() const;

private:
	std::weak_ptr<Detail::SubscriptionSource> m_Source;
	std::uint64_t m_Id = 0;
};
} // namespace Engine
