#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <span>

namespace Tarvo::EngineExtensions {
class VectorExtensions {
public:
	/// Counter-clockwise by degrees.
	[[nodiscard]] static Engine::Vector2 Rotate(const Engine::Vector2& v, float degrees);
	[[nodiscard]] static Engine::Vector2 SetX(Engine::Vector2 v, const float x) { return {x, v.y}; }
	[[nodiscard]] static Engine::Vector2 SetY(Engine::Vector2 v, const float y) { return {v.x, y}; }
	[[nodiscard]] static Engine::Vector3 SetX(Engine::Vector3 v, const float x) { return {x, v.y, v.z}; }
	[[nodiscard]] static Engine::Vector3 SetY(Engine::Vector3 v, const float y) { return {v.x, y, v.z}; }
	[[nodiscard]] static Engine::Vector3 SetZ(Engine::Vector3 v, const float z) { return {v.x, v.y, z}; }
	/// The mean of the points; not-a-number components for none.
	[[nodiscard]] static Engine::Vector3 GetCenterPosition(std::span<const Engine::Vector3> points);
	[[nodiscard]] static Engine::Vector2 xy(const Engine::Vector3& v) { return {v.x, v.y}; }
	[[nodiscard]] static Engine::Vector2 xz(const Engine::Vector3& v) { return {v.x, v.z}; }
	[[nodiscard]] static Engine::Vector2 yz(const Engine::Vector3& v) { return {v.y, v.z}; }
};

class ColorExtensions {
public:
	[[nodiscard]] static Engine::Color SetR(Engine::Color c, const float r) { return {r, c.g, c.b, c.a}; }
	[[nodiscard]] static Engine::Color SetG(Engine::Color c, const float g) { return {c.r, g, c.b, c.a}; }
	[[nodiscard]] static Engine::Color SetB(Engine::Color c, const float b) { return {c.r, c.g, b, c.a}; }
	[[nodiscard]] static Engine::Color SetA(Engine::Color c, const float a) { return {c.r, c.g, c.b, a}; }
	[[nodiscard]] static Engine::Color SetAlpha(const Engine::Color& c, const float a) { return SetA(c, a); }
};

class QuaternionExtensions {
public:
	/// One frame's step of a critically damped turn towards target; deriv is the caller's velocity, kept between
	/// frames. A frame time of 0 returns rot and leaves deriv.
	[[nodiscard]] static Engine::Quaternion SmoothDamp(const Engine::Quaternion& rot, const Engine::Quaternion& target,
	                                                   Engine::Vector4& deriv, float time);
	/// The same with the frame time given.
	[[nodiscard]] static Engine::Quaternion SmoothDamp(const Engine::Quaternion& rot, const Engine::Quaternion& target,
	                                                   Engine::Vector4& deriv, float time, float deltaTime);
};
} // namespace Tarvo::EngineExtensions
