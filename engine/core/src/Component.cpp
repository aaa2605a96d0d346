/*
 * Gives components their object's transform and name, plus the defaults for cloning; the accessors
 * need m_SceneObject to be set.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace Engine {
Component::Component(const Component& other) : Object(other) {}

Transform& Component::transform() const {
	return m_SceneObject->transform();
}
const std::string& Component::name() const {
	return m_SceneObject->name();
}
void Component::SetName(std::string name) {
	// Renames the whole object, so its other components report the new name too.
	m_SceneObject->SetName(std::move(name));
}
std::unique_ptr<Component> Component::Clone() const {
	return nullptr;
}
void Component::RemapReferences(const CloneMap& /*map*/) {}
} // namespace Engine
