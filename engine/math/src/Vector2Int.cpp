/*
 * Gives integer vectors a float length and distance, and turns float vectors into integer ones by
 * applying the Scalar conversion to each component.
 */
#include "engine/math/Vector2Int.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace Engine {
const Vector2Int Vector2Int::zero{0, 0};
const Vector2Int Vector2Int::one{1, 1};
const Vector2Int Vector2Int::up{0, 1};
const Vector2Int Vector2Int::down{0, -1};
const Vector2Int Vector2Int::left{-1, 0};
const Vector2Int Vector2Int::right{1, 0};

float Vector2Int::magnitude() const {
	return std::sqrt(static_cast<float>(sqrMagnitude()));
}
float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) {
	// The subtraction is done in integers, and only the squared length becomes a float.
	return (a - b).magnitude();
}
Vector2Int Vector2Int::FloorToInt(const Vector2& value) {
	return {Scalar::FloorToInt(value.x), Scalar::FloorToInt(value.y)};
}
Vector2Int Vector2Int::CeilToInt(const Vector2& value) {
	return {Scalar::CeilToInt(value.x), Scalar::CeilToInt(value.y)};
}
Vector2Int Vector2Int::RoundToInt(const Vector2& value) {
	// Halves go to the even neighbour, so (1.5, -0.5) becomes (2, 0).
	return {Scalar::RoundToInt(value.x), Scalar::RoundToInt(value.y)};
}

} // namespace Engine
