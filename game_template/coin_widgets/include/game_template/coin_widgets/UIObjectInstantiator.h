#pragma once

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Quennel::UI::Widgets {
/// The scene's one spawner of interface copies flying from a point to a display; what the copies do is the
/// subclass's.
class UIObjectInstantiator : public Tarvo::Core::Singletons::SingletonComponent<UIObjectInstantiator> {
public:
	/// Spawns copies for objectNumber from parentObject (the default source when null).
	virtual void InstantiateObject(int objectNumber, Engine::SceneObject* parentObject) = 0;

	void RemapReferences(const Engine::CloneMap& map) override;

	/// The display the copies fly to; their parent is its parent.
	Engine::Handle<Engine::SceneObject> m_UIHolder;
	/// The default source point.
	Engine::Handle<Engine::SceneObject> m_Instanciator;
	/// Moved to the source point before each spawn: the default source.
	Engine::Handle<Engine::SceneObject> m_ObjectInstantiator;
	/// The template of one copy.
	Engine::Handle<Engine::SceneObject> m_Template;

protected:
	UIObjectInstantiator() = default;
	UIObjectInstantiator(const UIObjectInstantiator&) = default;
};
} // namespace Quennel::UI::Widgets
