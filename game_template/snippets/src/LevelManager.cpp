/*
 * Rebuilds the level whenever the menu is entered, except on the way back from settings. Awake
 * subscribes to the state manager; each qualifying MENU removes the first child of the parent,
 * then CreateLevel picks a template by the record's level index and places it at this manager's
 * position.
 */
#include "game_template/snippets/LevelManager.h"

#include "game_template/snippets/Library.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

namespace Quennel::GameTemplate::Snippets {
void LevelManager::Awake() {
	StateManager* const states = StateManager::Instance();
	if (states == nullptr) {
		Debug::LogError("[LEVEL MANAGER] There is no state manager; no level is ever built");
		return;
	}
	m_StateSubscription = states->UpdateStateChange.Subscribe([this](const State state) { OnStateChange(state); });
}

void LevelManager::OnStateChange(const State state) {
	if (state != State::MENU) {
		return;
	}
	const StateManager* const states = StateManager::Instance();
	// Opening and closing the settings must not replace the level the player is looking at.
	if (states != nullptr && states->previousState == State::SETTINGS) {
		return;
	}
	Engine::Transform* const parent = m_Parent.Get();
	if (parent == nullptr) {
		Debug::LogError("[LEVEL MANAGER] There is no parent to build the level under");
		return;
	}
	// At once: a second MENU in the same frame must find the level of the first, not the one before it.
	if (Engine::Transform* const previous = parent->GetChild(0)) {
		Engine::Object::DestroyImmediate(&previous->sceneObject());
	}
	CreateLevel();
}

void LevelManager::CreateLevel() {
	const Library* const library = Library::Instance();
	// An empty library has to stop here, since the remainder below would divide by zero.
	if (library == nullptr || library->m_Levels.empty()) {
		Debug::LogError("[LEVEL MANAGER] There is no levels to load in LIBRARY");
		return;
	}
	const auto* const record = SaveSystem::BaseData::GetInstance<SaveSystem::LevelBasedData>();
	const auto count = static_cast<int32_t>(library->m_Levels.size());
	// Without a record the first level is built.
	const int32_t level = record != nullptr ? record->level : 0;
	// A stored level is outside input: a negative one still picks a level.
	const int32_t index = ((level % count) + count) % count;
	// With 3 levels, index 7 gives 1. For -1 the first remainder is -1, adding 3 gives 2, and the
	// second remainder keeps 2, so the position is within the list.
	Engine::SceneObject* const built =
	    Engine::Object::Instantiate(library->m_Levels[static_cast<std::size_t>(index)], m_Parent.Get());
	if (built != nullptr) {
		built->transform().SetPositionAndRotation(transform().position(), Engine::Quaternion::identity);
	}
}
} // namespace Quennel::GameTemplate::Snippets
