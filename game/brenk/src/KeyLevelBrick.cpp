/*
 * Lets a level brick drop its key: RemoveKey looks the key up by its authored path and destroys
 * it, doing nothing when there is none.
 */
#include "game/brenk/KeyLevelBrick.h"

#include "AuthoredPath.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

namespace Mirrowick::Brenk {
void KeyLevelBrick::FromJson(const Engine::Json& json, KeyLevelBrick& brick) {
	brick.m_KeyPath = json.GetString("m_Key", brick.m_KeyPath);
}

void KeyLevelBrick::RemoveKey() {
	Detail::ResolveWhenUnset(m_Key, transform(), m_KeyPath);
	if (Engine::SceneObject* const key = m_Key.Get()) {
		Engine::Object::Destroy(key);
	}
}

void KeyLevelBrick::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Key);
}
} // namespace Mirrowick::Brenk
