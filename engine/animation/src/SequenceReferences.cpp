/*
 * Finds the scene object bound to a name; an unbound name gives null.
 */
#include "engine/animation/SequenceReferences.h"

namespace Engine {
SceneObject* SequenceReferences::Resolve(const std::string_view name) const {
	const auto found = m_Objects.find(name);
	return found == m_Objects.end() ? nullptr : found->second.Get();
}
} // namespace Engine
