#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <concepts>
#include <functional>
#include <string>
#include <utility>

namespace Tarvo::MobileToolkit {
/// A one-time consent callback: an operation of an owner (or a static operation), compared by owner and operation
/// so the same one is never queued twice. A component owner destroyed before the call is skipped.
class ConsentCallback {
public:
	/// The static (or free) operation Operation; origin names it in logs.
	template <auto Operation> [[nodiscard]] static ConsentCallback Of(std::string origin) {
		return ConsentCallback(std::move(origin), nullptr, &Tag<Operation>, [] { Operation(); });
	}
	/// The member operation Operation of owner. A scene object or component is held by handle; any other owner
	/// must outlive the call.
	template <auto Operation, typename T> [[nodiscard]] static ConsentCallback Of(T& owner, std::string origin) {
		if constexpr (std::derived_from<T, Engine::Object>) {
			return ConsentCallback(std::move(origin), &owner, &Tag<Operation>, [handle = Engine::Handle<T>(owner)] {
				if (T* live = handle.Get()) {
					(live->*Operation)();
				}
			});
		} else {
			return ConsentCallback(std::move(origin), &owner, &Tag<Operation>, [&owner] { (owner.*Operation)(); });
		}
	}

	[[nodiscard]] bool SameAs(const ConsentCallback& other) const {
		return m_Owner == other.m_Owner && m_Operation == other.m_Operation;
	}
	[[nodiscard]] const std::string& Origin() const { return m_Origin; }
	void Invoke() const { m_Invoke(); }

private:
	// One distinct address per operation, the operation's key.
	template <auto Operation> static constexpr char Tag = 0;

	ConsentCallback(std::string origin, const void* owner, const void* operation, std::function<void()> invoke)
	    : m_Origin(std::move(origin)), m_Owner(owner), m_Operation(operation), m_Invoke(std::move(invoke)) {}

	std::string m_Origin;
	const void* m_Owner;
	const void* m_Operation;
	std::function<void()> m_Invoke;
};
} // namespace Tarvo::MobileToolkit
