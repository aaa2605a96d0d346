/*
 * Updates both states before raising the event, so listeners can compare the old and new state.
 */
#include "meta_packages/template_core/BaseGameManager.h"

namespace Tarvo::Templates::Core {
void BaseGameManager::ChangeState(const State state) {
	m_PreviousState = m_CurrentState;
	m_CurrentState = state;
	OnStateChanged.Raise(state);
}
} // namespace Tarvo::Templates::Core
