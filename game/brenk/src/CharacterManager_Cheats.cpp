/*
 * Debug and cheat code that changes how many passengers the train carries. A registered cheat
 * strips the train down to its emptied lead wagon, then spawns the requested number of passengers.
 * With BRENK_DEBUG defined, keys polled in each update add passengers or remove a wagon. Both ways
 * of adding end in the same spawning loop, which places passengers at the lead wagon, so the
 * adding and clearing methods return early when the empty-train guard reports true.
 */
#include "game/brenk/CharacterManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/WagonModel.h"
#include "game/brenk/WagonView.h"

#include "foundations/core/Debug.h"

#include "engine/input/Input.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/reflection/SelectionCheatAttribute.h"

namespace Mirrowick::Brenk {
namespace {
constexpr const char* TYPE_NAME = "Mirrowick.Brenk.CharacterManager";
constexpr int DEBUG_BATCH = 5;
} // namespace

void CharacterManager::InstallCheats() {
	Engine::Reflection::CheatRegistry::Register(
	    Engine::Reflection::MarkedEnumerations::MainModuleName(), TYPE_NAME, "ChangePassangerCount",
	    Engine::Reflection::SelectionCheatAttribute("Set Passenger Count", 1.0f, 2.0f, 0.0f, 100.0f),
	    &CharacterManager::ChangePassangerCount);
}

void CharacterManager::Update() {
#ifdef BRENK_DEBUG
	ReadDebugKeys();
#endif
}

void CharacterManager::ReadDebugKeys() {
	if (Engine::Input::GetKeyDown(Engine::KeyCode::A)) {
		// Left shift held with A adds 5 passengers; A alone adds 1.
		AddDebugStickmans(Engine::Input::GetKey(Engine::KeyCode::LeftShift) ? DEBUG_BATCH : 1);
	}
	if (Engine::Input::GetKeyDown(Engine::KeyCode::R)) {
		RemoveWagon(ObstacleType::None);
	}
}

void CharacterManager::AddDebugStickmans(const int count) {
	if (GuardEmptyTrain(EmptyTrainCause::DebugAdd)) {
		return;
	}
	CheatAddStickMan(count);
}

void CharacterManager::ChangePassangerCount(const float count) {
	CharacterManager* manager = Instance();
	if (manager == nullptr) {
		return;
	}
	if (manager->GuardEmptyTrain(EmptyTrainCause::CheatRemove)) {
		return;
	}
	manager->CheatRemoveStickMan();
	// Clearing first makes the slider value a total, not an increase. The cast drops the fraction,
	// so 12.7 spawns 12.
	manager->CheatAddStickMan(static_cast<int>(count));
}

void CharacterManager::CheatRemoveStickMan() {
	if (GuardEmptyTrain(EmptyTrainCause::CheatRemove)) {
		return;
	}
	// Starts at 1 because the lead wagon survives: only its places are cleared, further down.
	for (std::size_t i = 1; i < m_Wagons.size(); ++i) {
		if (WagonModel* wagon = m_Wagons[i].Get()) {
			if (WagonView* view = wagon->WagonView()) {
				view->CheatClearWagonPlace();
			}
			Engine::Object::Destroy(&wagon->sceneObject());
		}
	}
	if (WagonView* view = LeadWagon()->WagonView()) {
		view->CheatClearWagonPlace();
	}
	// Drops the handles of the wagons destroyed above, leaving the lead as the only entry.
	m_Wagons.resize(1);
}

void CharacterManager::CheatAddStickMan(const int count) {
	if (GuardEmptyTrain(EmptyTrainCause::DebugAdd)) {
		return;
	}
	// Under the level's root, which the train hangs from, so the passengers go with the level.
	const LevelManager* level = LevelManager::Instance();
	Engine::Transform* levelRoot =
	    level != nullptr && level->LevelRoot() != nullptr ? level->LevelRoot() : &transform().root();
	for (int i = 0; i < count; ++i) {
		WagonModel* lead = LeadWagon();
		if (lead == nullptr) {
			return;
		}
		Engine::SceneObject* object = Engine::Object::Instantiate(STICKMAN_TEMPLATE, levelRoot);
		StickmanBehaviour* stickman = object != nullptr ? object->GetComponent<StickmanBehaviour>() : nullptr;
		if (stickman == nullptr) {
			Debug::LogError("[CharacterManager] The passenger template makes no passenger", this);
			// Without its component the new object is no passenger, so it is destroyed instead of
			// staying in the scene.
			if (object != nullptr) {
				Engine::Object::Destroy(object);
			}
			return;
		}
		object->transform().SetPositionAndRotation(lead->transform().position(), Engine::Quaternion::identity);
		AddStickman(*stickman, 0);
	}
}
} // namespace Mirrowick::Brenk
