#pragma once

#include "meta_packages/template_core/State.h"

#include "foundations/core/ProtectedSingletonComponent.h"

#include "engine/core/Event.h"

namespace Tarvo::Templates::Core {
/// The state holder of a game on the packaged template. It must be added to the scene before the interface manager,
/// which subscribes to it when created. Only explicit calls change the state.
class BaseGameManager : public Tarvo::Core::Singletons::ProtectedSingletonComponent<BaseGameManager> {
public:
	[[nodiscard]] static BaseGameManager* Instance() { return _Instance(); }

	Engine::Event<BaseGameManager, State> OnStateChanged;

	/// Previous = current, current = state, then OnStateChanged(state), also when state is already held.
	void ChangeState(State state);
	virtual void InMenu() { ChangeState(State::MENU); }
	virtual void InGame() { ChangeState(State::INGAME); }
	virtual void InSettings() { ChangeState(State::SETTINGS); }
	virtual void InShop() { ChangeState(State::SHOP); }

	[[nodiscard]] State CurrentState() const { return m_CurrentState; }
	[[nodiscard]] State PreviousState() const { return m_PreviousState; }
	[[nodiscard]] bool CanPlay() const { return m_CanPlay; }
	void SetCanPlay(const bool canPlay) { m_CanPlay = canPlay; }

private:
	State m_CurrentState = State::MENU;
	State m_PreviousState = State::MENU;
	bool m_CanPlay = false;
};
} // namespace Tarvo::Templates::Core
