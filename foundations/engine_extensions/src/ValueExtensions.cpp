/*
 * Rotates plane vectors, averages points, and eases a rotation towards a target over several
 * frames. The shorter SmoothDamp adds the current frame time and hands over to the longer one,
 * which does the work. Between frames the state lives in the caller's deriv, so each moving
 * rotation needs its own.
 */
#include "foundations/engine_extensions/ValueExtensions.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarvo::EngineExtensions {
Engine::Vector2 VectorExtensions::Rotate(const Engine::Vector2& v, const float degrees) {
	// The factor is pi / 180. Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
	const float a = degrees * 0.017453292f;
	return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

Engine::Vector3 VectorExtensions::GetCenterPosition(const std::span<const Engine::Vector3> points) {
	Engine::Vector3 sum;
	for (const Engine::Vector3& point : points) {
		sum = sum + point;
	}
	const float count = static_cast<float>(points.size());
	return {sum.x / count, sum.y / count, sum.z / count};
}

Engine::Quaternion QuaternionExtensions::SmoothDamp(const Engine::Quaternion& rot, const Engine::Quaternion& target,
                                                    Engine::Vector4& deriv, const float time) {
	return SmoothDamp(rot, target, deriv, time, Engine::Time::DeltaTime());
}

Engine::Quaternion QuaternionExtensions::SmoothDamp(const Engine::Quaternion& rot, const Engine::Quaternion& target,
                                                    Engine::Vector4& deriv, const float time, const float deltaTime) {
	// denorm_min is the smallest positive float, so this catches 0 and negative times.
	if (deltaTime < std::numeric_limits<float>::denorm_min()) {
		return rot;
	}
	// A quaternion and its negation are the same rotation. Flipping the target to the near side
	// makes the components take the short way round.
	const float sign = Engine::Quaternion::Dot(rot, target) > 0.0f ? 1.0f : -1.0f;
	const float current[4] = {rot.x, rot.y, rot.z, rot.w};
	const float goal[4] = {target.x * sign, target.y * sign, target.z * sign, target.w * sign};
	// Pointers into deriv, so the scalar damping updates the caller's velocity directly.
	float* velocity[4] = {&deriv.x, &deriv.y, &deriv.z, &deriv.w};
	float r[4];
	for (int i = 0; i < 4; ++i) {
		// The four components are damped independently, and infinity means no speed limit.
		r[i] = Engine::Scalar::SmoothDamp(current[i], goal[i], *velocity[i], time,
		                                  std::numeric_limits<float>::infinity(), deltaTime);
	}
	// Damping the components separately leaves the unit length, so the result is scaled back to a
	// valid rotation.
	const float length = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3]);
	for (float& component : r) {
		component /= length;
	}
	// The part of the velocity along r would change just the length, so it is removed. With r (0,
	// 0, 0, 1) and deriv (1, 0, 0, 2), along is 2 and deriv becomes (1, 0, 0, 0). Dividing by
	// squared, which is close to 1, evens out rounding.
	const float along = deriv.x * r[0] + deriv.y * r[1] + deriv.z * r[2] + deriv.w * r[3];
	const float squared = r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3];
	for (int i = 0; i < 4; ++i) {
		*velocity[i] -= r[i] * (along / squared);
	}
	return {r[0], r[1], r[2], r[3]};
}

} // namespace Tarvo::EngineExtensions
