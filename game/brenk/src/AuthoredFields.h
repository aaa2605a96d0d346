#pragma once

#include "AuthoredPath.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Field readers of the camera and rail components. A reference to another object of the authored tree is read as
// its path (AuthoredPath.h) and resolved at the component's first use, once the whole tree has been built.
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
/// A curve as {"m_Keys": [{"Time", "Value", "InTangent", "OutTangent"}...]}; absent or keyless keeps curve.
void ReadCurve(const Engine::Json& json, std::string_view key, Engine::AnimationCurve& curve);
/// A list of texts (reference paths, template names).
void ReadStringList(const Engine::Json& json, std::string_view key, std::vector<std::string>& paths);
/// A list of whole numbers.
void ReadIntList(const Engine::Json& json, std::string_view key, std::vector<int32_t>& values);

/// The component T on the object at path below from's object ("" for from's own object); null when either is
/// missing.
template <typename T> T* FindComponent(const Engine::Component& from, const std::string& path) {
	return Detail::ResolveAuthoredPath<T>(from.transform(), path).Get();
}
} // namespace Mirrowick::Brenk::AuthoredFields
