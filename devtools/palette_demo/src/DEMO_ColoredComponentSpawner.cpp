/*
 * Watches a key and clones the template into the scene, choosing the parent and the pose from the
 * optional root.
 */
#include "devtools/palette_demo/DEMO_ColoredComponentSpawner.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace Tarvo::ColorPalette::Demo {
void DEMO_ColoredComponentSpawner::Update() {
	if (Engine::Input::GetKeyDown(m_SpawnKey)) {
		SpawnObject();
	}
}

void DEMO_ColoredComponentSpawner::SpawnObject() {
	const Engine::SceneObject* const original = m_ObjectToSpawn.Get();
	if (original == nullptr) {
		return;
	}
	Engine::Transform* const root = m_SpawnRoot.Get();
	const Engine::Transform& place = root != nullptr ? *root : transform();
	Engine::SceneObject& copy = Engine::Object::Instantiate(*original, root);
	// The world pose is set after parenting, so the copy lands exactly on the chosen place
	// whatever offset the template had.
	copy.transform().SetPositionAndRotation(place.position(), place.rotation());
	// The template may be inactive, and its copy would be too.
	copy.SetActive(true);
}

void DEMO_ColoredComponentSpawner::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_ObjectToSpawn);
	map.Remap(m_SpawnRoot);
}
} // namespace Tarvo::ColorPalette::Demo
