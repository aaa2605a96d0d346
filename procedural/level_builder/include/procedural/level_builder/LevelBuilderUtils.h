#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <concepts>
#include <cstdint>

namespace Tarvo::LevelBuilder {
class LevelBuilderUtils {
public:
	/// The T of a copy of levelTemplate created under parent at the world pose; null when the copy has no T.
	template <typename T>
	requires std::derived_from<T, Engine::Component>
	static T* Instantiate(const Engine::SceneObject& levelTemplate, const Engine::Vector3& position,
	                      const Engine::Quaternion& rotation, Engine::Transform* parent) {
		Engine::SceneObject& copy = Engine::Object::Instantiate(levelTemplate, parent);
		copy.transform().SetPositionAndRotation(position, rotation);
		return copy.GetComponent<T>();
	}
	/// A seed from the engine's shared generator, a float in [1, 4294967296] converted, saturating at 4294967295.
	[[nodiscard]] static std::uint32_t GenerateRandomSeed();
	/// The float draw's conversion; defined for every input (a float at or past 2^32 has no unsigned 32-bit value).
	[[nodiscard]] static std::uint32_t SaturatingToSeed(float value);
};
} // namespace Tarvo::LevelBuilder
