/*
 * Pairs every lock it adds with one release: taking another first gives up the held one, and
 * releasing twice does nothing.
 */
#include "meta_packages/template_core/InputLockGuard.h"

#include "toolkit/controls/ControlManager.h"

namespace Tarvo::Templates::Core {
void InputLockGuard::Take(const std::string_view name) {
	Release();
	m_Name = name;
	m_Held = true;
	Controls::ControlManager::Instance().AddLock(m_Name);
}

void InputLockGuard::Release() {
	if (m_Held) {
		m_Held = false;
		Controls::ControlManager::Instance().ReleaseLock(m_Name);
	}
}
} // namespace Tarvo::Templates::Core
