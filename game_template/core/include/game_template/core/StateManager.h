#pragma once

#include "game_template/core/State.h"

#include "engine/core/Event.h"
#include "foundations/core/SingletonComponent.h"

namespace Quennel::GameTemplate {
/// The scene's one holder of the game's state. Main thread only.
class StateManager : public Tarvo::Core::Singletons::SingletonComponent<StateManager> {
public:
	/// Records the current state as the previous one, makes state current (even when it already is) and calls every
	/// listener with it at once, in subscription order; a listener may change the state again (a nested change).
	void ChangeState(State state);
	[[nodiscard]] State GetState() const { return currentState; }

	/// The listeners of every change, called with the new state.
	Engine::Event<StateManager, State> UpdateStateChange;

	State currentState = State::MENU;
	State previousState = State::MENU;
};
} // namespace Quennel::GameTemplate
