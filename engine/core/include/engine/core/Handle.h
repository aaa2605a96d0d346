#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {
namespace Detail {
/// The live object in slot with this generation, or nullptr once it was destroyed.
[[nodiscard]] Object* ResolveObject(std::uint32_t slot, std::uint32_t generation);
} // namespace Detail

/// A non-owning reference to an engine object: a slot index plus a generation. Zero is null; once the object is
/// destroyed Get() returns nullptr. Trivially copyable, comparable and hashable.
template <typename T> class Handle {
public:
	constexpr Handle() = default;
	constexpr Handle(std::nullptr_t) {}
	Handle(T* object) {
		if (object != nullptr) {
			const Object& base = *object;
			m_Slot = base.HandleSlot();
			m_Generation = base.HandleGeneration();
		}
	}
	Handle(T& object) : Handle(&object) {}
	template <typename U>
	requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Handle(const Handle<U>& other)
	    : m_Slot(other.Slot()), m_Generation(other.Generation()) {}

	/// The object, or nullptr when the handle is null or the object was destroyed.
	[[nodiscard]] T* Get() const { return static_cast<T*>(Detail::ResolveObject(m_Slot, m_Generation)); }
	[[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
	[[nodiscard]] constexpr std::uint32_t Slot() const { return m_Slot; }
	[[nodiscard]] constexpr std::uint32_t Generation() const { return m_Generation; }
	constexpr bool operator==(const Handle&) const = default;

private:
	std::uint32_t m_Slot = 0;
	std::uint32_t m_Generation = 0;
};
} // namespace Engine

template <typename T> struct std::hash<Engine::Handle<T>> {
	std::size_t operator()(const Engine::Handle<T>& handle) const noexcept {
		return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(handle.Generation()) << 32) | handle.Slot());
	}
};
