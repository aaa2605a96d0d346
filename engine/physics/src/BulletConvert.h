#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <LinearMath/btTransform.h>

namespace Engine::Detail {
// Bullet is indifferent to handedness, so the engine's left-handed values cross over component by component.
[[nodiscard]] inline btVector3 ToBullet(const Vector3& value) {
	return {value.x, value.y, value.z};
}
[[nodiscard]] inline btQuaternion ToBullet(const Quaternion& value) {
	return {value.x, value.y, value.z, value.w};
}
[[nodiscard]] inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
	return btTransform(ToBullet(rotation), ToBullet(position));
}
[[nodiscard]] inline Vector3 FromBullet(const btVector3& value) {
	return {value.x(), value.y(), value.z()};
}
[[nodiscard]] inline Quaternion FromBullet(const btQuaternion& value) {
	return {value.x(), value.y(), value.z(), value.w()};
}
} // namespace Engine::Detail
