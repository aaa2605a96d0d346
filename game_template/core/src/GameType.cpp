/*
 * Fills a game type from JSON and keeps the scene's two managers for template code to fetch. The
 * screen manager is held as a component and cast back to its interface on request.
 */
#include "game_template/core/GameType.h"

#include "foundations/core/Debug.h"

namespace Quennel::GameTemplate {
void GameType::FromJson(const Engine::Json& json, GameType& gameType) {
	gameType.m_name = json.GetString("m_name");
	if (const Engine::Json* states = json.Find("availableState")) {
		for (const Engine::Json& entry : states->Elements()) {
			const Engine::Json* state = entry.Find("state");
			if (state == nullptr || !state->IsInteger()) {
				Debug::LogWarningCat("[GameType] ", gameType.m_name, ": a state template without a state is skipped");
				continue;
			}
			// Appended to the entries already in the list, in file order.
			gameType.availableState.push_back({static_cast<State>(state->AsInt()), entry.GetString("template")});
		}
	}
}

void GameType::Init(StateManager* const stateManager, IUILoader* const interfaceManager) const {
	m_StateManager = stateManager;
	// IUILoader is unrelated to Component, so only a run-time cast can find the component side of
	// the object. A null argument stays null and clears the earlier manager without an error.
	Engine::Component* const component = dynamic_cast<Engine::Component*>(interfaceManager);
	if (interfaceManager != nullptr && component == nullptr) {
		Debug::LogErrorCat("[GameType] ", m_name, ": the screen manager is not a component and cannot be kept");
	}
	m_InterfaceManager = component;
}

IUILoader* GameType::GetInterfaceManager() const {
	return dynamic_cast<IUILoader*>(m_InterfaceManager.Get());
}
} // namespace Quennel::GameTemplate
