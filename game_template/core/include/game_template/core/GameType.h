#pragma once

#include "game_template/core/IUILoader.h"
#include "game_template/core/StateManager.h"
#include "game_template/core/StateTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace Quennel::GameTemplate {
/// Data asset binding a scene's state manager and screen manager, so template code reaches both through one object.
/// Loaded from JSON ({"m_name": ..., "availableState": [{"state": 0, "template": "..."}]}).
class GameType {
public:
	/// Reads the authored fields; an entry whose state is no number is skipped with a warning.
	static void FromJson(const Engine::Json& json, GameType& gameType);

	/// Keeps both as handles, replacing earlier ones; subscribes and calls nothing. A screen manager that is not a
	/// component cannot be held and reads as none, with an error.
	void Init(StateManager* stateManager, IUILoader* interfaceManager) const;
	/// The state manager given to Init, or nullptr once it is destroyed or before Init.
	[[nodiscard]] StateManager* GetStateManager() const { return m_StateManager.Get(); }
	/// The screen manager given to Init, or nullptr once it is destroyed or before Init.
	[[nodiscard]] IUILoader* GetInterfaceManager() const;

	std::string m_name;
	std::vector<StateTemplate> availableState;

private:
	// Run-time references on a shared asset: each game manager points them at its own scene's managers.
	mutable Engine::Handle<StateManager> m_StateManager;
	mutable Engine::Handle<Engine::Component> m_InterfaceManager;
};
} // namespace Quennel::GameTemplate
