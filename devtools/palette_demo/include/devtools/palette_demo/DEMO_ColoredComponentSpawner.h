#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"

#include <memory>

namespace Tarvo::ColorPalette::Demo {
/// Places a copy of its template on a key; the copy's own palette components colour it.
class DEMO_ColoredComponentSpawner : public Engine::Behaviour {
public:
	/// Nothing without a template; else a copy at the root's position and rotation as its child, or, without a root,
	/// at the spawner's own at the scene's top level.
	void SpawnObject();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::KeyCode m_SpawnKey = Engine::KeyCode::Space;
	Engine::Handle<Engine::SceneObject> m_ObjectToSpawn;
	Engine::Handle<Engine::Transform> m_SpawnRoot;

protected:
	void Update() override;
};
} // namespace Tarvo::ColorPalette::Demo
