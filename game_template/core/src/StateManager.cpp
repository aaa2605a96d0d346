/*
 * Updates both states before the listeners run, so each listener finds a consistent pair; a nested
 * change records this state as the previous one.
 */
#include "game_template/core/StateManager.h"

namespace Quennel::GameTemplate {
void StateManager::ChangeState(const State state) {
	previousState = currentState;
	currentState = state;
	UpdateStateChange.Raise(state);
}
} // namespace Quennel::GameTemplate
