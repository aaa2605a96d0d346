/*
 * Keeps at most one current level and replaces it when one of four buttons is clicked. Awake ties
 * each button that is set to its spawn method, and OnDestroy unties them by the same index. Both
 * kinds of spawning go through DeleteLevel first, then either copy an inactive template or ask a
 * builder for a level made from m_Seed. The new level becomes a child of the manager.
 */
#include "devtools/level_builder_demo/DEMO_LevelManager.h"

#include "procedural/level_builder/BricksData.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/reflection/MarkedEnumerations.h"

namespace Tarvo::LevelBuilder::Demo {
void RegisterLevelBrickTypes() {
	// The names and values are written out by hand, so a new member of LevelBrickTypes has to be
	// added here as well.
	Engine::Reflection::MarkedEnumerations::Register<BricksData::LevelBrickEnumAttribute, LevelBrickTypes>(
	    "Tarvo.LevelBuilder.Demo", "Tarvo.LevelBuilder.Demo.LevelBrickTypes",
	    {{"None", 0}, {"Start", 1}, {"End", 2}, {"Straight", 3}, {"Step", 4}, {"Turn", 5}});
}

// Leaves out m_CurrentLevel and m_Listeners on purpose: a copy starts with no level, and it must
// not hold ids of listeners that belong to the original.
DEMO_LevelManager::DEMO_LevelManager(const DEMO_LevelManager& other)
    : Behaviour(other), m_DefaultHandMadeLevel(other.m_DefaultHandMadeLevel),
      m_BonusHandMadeLevel(other.m_BonusHandMadeLevel), m_Seed(other.m_Seed),
      m_DefaultLevelBuilder(other.m_DefaultLevelBuilder), m_BonusLevelBuilder(other.m_BonusLevelBuilder),
      m_DefaultHandMadeLevelButton(other.m_DefaultHandMadeLevelButton),
      m_DefaultProceduralLevelButton(other.m_DefaultProceduralLevelButton),
      m_BonusHandMadeLevelButton(other.m_BonusHandMadeLevelButton),
      m_BonusProceduralLevelButton(other.m_BonusProceduralLevelButton) {}

// The order is shared with the spawns table in Awake and with m_Listeners. Pointers to the fields
// are returned so that RemapReferences can rewrite them.
std::array<Engine::Handle<Engine::Button>*, 4> DEMO_LevelManager::Buttons() {
	return {&m_DefaultHandMadeLevelButton, &m_DefaultProceduralLevelButton, &m_BonusHandMadeLevelButton,
	        &m_BonusProceduralLevelButton};
}

void DEMO_LevelManager::Awake() {
	void (DEMO_LevelManager::*const spawns[])() = {
	    &DEMO_LevelManager::SpawnDefaultHandMadeLevel, &DEMO_LevelManager::SpawnDefaultProceduralLevel,
	    &DEMO_LevelManager::SpawnBonusHandMadeLevel, &DEMO_LevelManager::SpawnBonusProceduralLevel};
	const std::array<Engine::Handle<Engine::Button>*, 4> buttons = Buttons();
	for (std::size_t i = 0; i < buttons.size(); ++i) {
		if (Engine::Button* const button = buttons[i]->Get()) {
			// The lambda copies the method pointer, since spawns is a local. It also holds this,
			// which is why OnDestroy must remove it.
			m_Listeners[i] = button->onClick.AddListener([this, spawn = spawns[i]] { (this->*spawn)(); });
		}
	}
}

void DEMO_LevelManager::OnDestroy() {
	const std::array<Engine::Handle<Engine::Button>*, 4> buttons = Buttons();
	for (std::size_t i = 0; i < buttons.size(); ++i) {
		if (Engine::Button* const button = buttons[i]->Get()) {
			button->onClick.RemoveListener(m_Listeners[i]);
		}
	}
}

void DEMO_LevelManager::SpawnDefaultHandMadeLevel() {
	SpawnHandMade(m_DefaultHandMadeLevel);
}

void DEMO_LevelManager::SpawnDefaultProceduralLevel() {
	SpawnProcedural(m_DefaultLevelBuilder);
}

void DEMO_LevelManager::SpawnBonusHandMadeLevel() {
	SpawnHandMade(m_BonusHandMadeLevel);
}

void DEMO_LevelManager::SpawnBonusProceduralLevel() {
	SpawnProcedural(m_BonusLevelBuilder);
}

void DEMO_LevelManager::DeleteLevel() {
	if (Engine::SceneObject* const level = m_CurrentLevel.Get()) {
		// Destruction waits for the end of the frame, so the old level and its replacement are
		// both children of the manager until then.
		Engine::Object::Destroy(level);
	}
	m_CurrentLevel = nullptr;
}

void DEMO_LevelManager::SpawnHandMade(const Engine::Handle<Engine::SceneObject>& level) {
	// Runs before the template is checked, so an unset template still clears the current level and
	// leaves none.
	DeleteLevel();
	if (const Engine::SceneObject* const levelTemplate = level.Get()) {
		Engine::SceneObject& copy = Engine::Object::Instantiate(*levelTemplate, &transform());
		// The template is inactive and so is its copy; without this the level would not show.
		copy.SetActive(true);
		m_CurrentLevel = &copy;
	}
}

void DEMO_LevelManager::SpawnProcedural(const Engine::Handle<LevelBuilder>& builder) {
	DeleteLevel();
	if (LevelBuilder* const live = builder.Get()) {
		m_CurrentLevel = live->CreateLevel(m_Seed, &transform(), true);
	}
}

void DEMO_LevelManager::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_DefaultHandMadeLevel);
	map.Remap(m_BonusHandMadeLevel);
	map.Remap(m_DefaultLevelBuilder);
	map.Remap(m_BonusLevelBuilder);
	for (Engine::Handle<Engine::Button>* button : Buttons()) {
		map.Remap(*button);
	}
}
} // namespace Tarvo::LevelBuilder::Demo
