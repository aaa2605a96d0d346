#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {
/// A player's table of scene references: clips name the objects they act on, the scene binds each name.
class SequenceReferences {
public:
	void Set(const std::string& name, SceneObject& object) { m_Objects[name] = Handle<SceneObject>(object); }
	void Clear(const std::string& name) { m_Objects.erase(name); }
	/// The live object bound to name; nullptr for an empty, unbound or destroyed one.
	[[nodiscard]] SceneObject* Resolve(std::string_view name) const;

private:
	std::map<std::string, Handle<SceneObject>, std::less<>> m_Objects;
};
} // namespace Engine
