/*
 * Keeps at most one current level under this object and replaces it when a button is clicked. Both
 * spawn methods delete the old level first, even if the model or creator they need is null, in
 * which case no level is current afterwards.
 */
#include "game_template/level_creator_demo/DEMO_LevelSpawner.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Quennel::Demos {
void DEMO_LevelSpawner::Awake() {
	if (Engine::Button* const button = m_HandMadeLevelButton.Get()) {
		m_Listeners[0] = button->onClick.AddListener([this] { SpawnHandMadeLevel(); });
	}
	if (Engine::Button* const button = m_ProceduralLevelButton.Get()) {
		m_Listeners[1] = button->onClick.AddListener([this] { SpawnProceduralLevel(); });
	}
}

// The listeners capture this, so they must come off buttons that may outlive the spawner.
void DEMO_LevelSpawner::OnDestroy() {
	if (Engine::Button* const button = m_HandMadeLevelButton.Get()) {
		button->onClick.RemoveListener(m_Listeners[0]);
	}
	if (Engine::Button* const button = m_ProceduralLevelButton.Get()) {
		button->onClick.RemoveListener(m_Listeners[1]);
	}
}

void DEMO_LevelSpawner::SpawnHandMadeLevel() {
	DeleteLevel();
	if (const LevelInfo* const model = m_HandMadeLevel.Get()) {
		m_CurrentLevel = Engine::Object::Instantiate(*model, &transform());
	}
}

void DEMO_LevelSpawner::SpawnProceduralLevel() {
	DeleteLevel();
	if (Programming::ProceduralGeneration::LevelCreator* const creator = m_LevelCreator.Get()) {
		m_CurrentLevel = creator->CreateNewLevel(m_Seed, &transform());
	}
}

void DEMO_LevelSpawner::DeleteLevel() {
	if (LevelInfo* const level = m_CurrentLevel.Get()) {
		Engine::Object::Destroy(&level->sceneObject());
	}
	// The object lives until the end of the frame, so the handle is dropped now; otherwise a spawn
	// that finds no model would leave CurrentLevel returning a level about to go.
	m_CurrentLevel = nullptr;
}

void DEMO_LevelSpawner::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_HandMadeLevel);
	map.Remap(m_LevelCreator);
	map.Remap(m_HandMadeLevelButton);
	map.Remap(m_ProceduralLevelButton);
	map.Remap(m_CurrentLevel);
}
} // namespace Quennel::Demos
