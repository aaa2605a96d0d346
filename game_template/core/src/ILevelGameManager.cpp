/*
 * Walks the behaviours the engine finds and returns the first that also implements the interface,
 * which is no engine type to search for directly.
 */
#include "game_template/core/ILevelGameManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Quennel::GameTemplate {
ILevelGameManager* ILevelGameManager::Find() {
	for (Engine::Behaviour* const behaviour : Engine::Object::FindAllOfType<Engine::Behaviour>()) {
		if (auto* const manager = dynamic_cast<ILevelGameManager*>(behaviour)) {
			return manager;
		}
	}
	return nullptr;
}
} // namespace Quennel::GameTemplate
