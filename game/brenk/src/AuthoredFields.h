#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Field readers of the camera and rail components, and their references to other objects of an authored tree. A
// reference is the slash-separated path of an object below the component's own one ("" for the object itself); it
// is read as text and resolved at the component's first frame, once the whole tree has been built.
namespace Mirrowick::Brenk::AuthoredFields {
inline void ReadFloat(const Engine::Json& json, const std::string_view key, float& value) {
	value = json.GetFloat(key, value);
}
inline void ReadInt(const Engine::Json& json, const std::string_view key, int32_t& value) {
	value = json.GetInt(key, value);
}
inline void ReadBool(const Engine::Json& json, const std::string_view key, bool& value) {
	value = json.GetBool(key, value);
}
inline void ReadString(const Engine::Json& json, const std::string_view key, std::string& value) {
	value = json.GetString(key, value);
}
void ReadVector2(const Engine::Json& json, std::string_view key, Engine::Vector2& value);
void ReadVector3(const Engine::Json& json, std::string_view key, Engine::Vector3& value);
/// A list of [x, y, z] entries; malformed entries are left out.
void ReadVector3List(const Engine::Json& json, std::string_view key, std::vector<Engine::Vector3>& values);
/// A list of texts (reference paths, template names).
void ReadStringList(const Engine::Json& json, std::string_view key, std::vector<std::string>& paths);

/// The object at path below from's object; null, with a warning naming the path, when there is none.
Engine::SceneObject* FindObject(const Engine::Component& from, std::string_view path);

/// The component T on the object at path below from's object; null when either is missing (the missing object or
/// component is logged, an empty path with no such component is not: the reference is simply not authored).
template <typename T> T* FindComponent(const Engine::Component& from, const std::string_view path) {
	Engine::SceneObject* const object = FindObject(from, path);
	return object != nullptr ? object->GetComponent<T>() : nullptr;
}
} // namespace Mirrowick::Brenk::AuthoredFields
