#pragma once

#include <string>
#include <string_view>

namespace Tarvo::Templates::Core {
/// An input lock of the control hub held for the guard's life: a routine that holds one releases it however it
/// ends, stopped with its host included, since the hub outlives scenes and a leaked lock would freeze the next one.
class InputLockGuard {
public:
	InputLockGuard() = default;
	~InputLockGuard() { Release(); }
	InputLockGuard(const InputLockGuard&) = delete;
	InputLockGuard& operator=(const InputLockGuard&) = delete;

	/// Adds the lock name; the guard then holds it.
	void Take(std::string_view name);
	/// Releases the held lock, if any; afterwards the guard holds none.
	void Release();

private:
	std::string m_Name;
	bool m_Held = false;
};
} // namespace Tarvo::Templates::Core
