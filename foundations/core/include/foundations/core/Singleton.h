#pragma once

#include <memory>

namespace Tarvo::Core::Singletons {
/// A plain object singleton: created on the first read of Instance with T's parameterless constructor and kept for
/// the rest of the run. No lock: main thread only.
template <typename T> class Singleton {
public:
	[[nodiscard]] static T& Instance() {
		if (!s_Instance) {
			s_Instance = std::make_unique<T>();
		}
		return *s_Instance;
	}

protected:
	Singleton() = default;

private:
	static inline std::unique_ptr<T> s_Instance;
};
} // namespace Tarvo::Core::Singletons
