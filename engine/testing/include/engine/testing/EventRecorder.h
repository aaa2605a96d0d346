#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Engine::Testing {
/// Records the arguments of every call of its handler, in order. Outlives the subscription using it.
template <typename... Args> class EventRecorder {
public:
	using Call = std::tuple<std::decay_t<Args>...>;

	/// A handler to subscribe; each call appends its arguments.
	[[nodiscard]] std::function<void(Args...)> Handler() {
		return [this](Args... args) { m_Calls.emplace_back(args...); };
	}
	[[nodiscard]] const std::vector<Call>& Calls() const { return m_Calls; }
	[[nodiscard]] std::size_t Count() const { return m_Calls.size(); }
	void Clear() { m_Calls.clear(); }

private:
	std::vector<Call> m_Calls;
};
} // namespace Engine::Testing
