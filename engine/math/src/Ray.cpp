/*
 * Stores an origin with a direction normalized on construction, so distances along a ray are in
 * world units; a direction too short to normalize becomes zero.
 */
#include "engine/math/Ray.h"

namespace Engine {
Ray::Ray(const Vector3& originValue, const Vector3& directionValue)
    : origin(originValue), direction(directionValue.normalized()) {}
} // namespace Engine
