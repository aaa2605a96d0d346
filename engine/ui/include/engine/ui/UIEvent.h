#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {
/// A list of listeners that anyone may add to and invoke, as UI controls expose them. Invoking calls the listeners
/// present when it starts, in the order added; listeners may add or remove listeners meanwhile.
template <typename... Args> class UIEvent {
public:
	using Listener = std::function<void(Args...)>;
	using ListenerId = std::uint64_t;

	/// Adds listener after the others; the id removes it again.
	ListenerId AddListener(Listener listener) {
		m_Listeners.push_back({m_NextId, std::move(listener)});
		return m_NextId++;
	}
	void RemoveListener(const ListenerId id) {
		std::erase_if(m_Listeners, [id](const Entry& entry) { return entry.Id == id; });
	}
	void RemoveAllListeners() { m_Listeners.clear(); }
	[[nodiscard]] std::size_t ListenerCount() const { return m_Listeners.size(); }
	void Invoke(Args... args) const {
		const std::vector<Entry> snapshot = m_Listeners;
		for (const Entry& entry : snapshot) {
			if (IsListed(entry.Id)) {
				entry.Callback(args...);
			}
		}
	}

private:
	struct Entry {
		ListenerId Id = 0;
		Listener Callback;
	};
	[[nodiscard]] bool IsListed(const ListenerId id) const {
		for (const Entry& entry : m_Listeners) {
			if (entry.Id == id) {
				return true;
			}
		}
		return false;
	}

	std::vector<Entry> m_Listeners;
	ListenerId m_NextId = 1;
};
} // namespace Engine
