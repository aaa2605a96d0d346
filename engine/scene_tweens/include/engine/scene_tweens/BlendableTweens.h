#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Graphic;
class SpriteRenderer;
class Transform;

/// Tweens that add up with others of their kind on the same object: each write adds only the change since its own
/// previous write, so two blendable colour tweens (or rotations) on one object both take effect. Their object is
/// their target, as for Tweens.
class BlendableTweens {
public:
	/// Moves the colour by (to − its colour at this call), spread over seconds.
	static Tween Color(Graphic& graphic, const Engine::Color& to, float seconds);
	static Tween Color(SpriteRenderer& sprite, const Engine::Color& to, float seconds);
	/// Turns the local rotation by the Euler angles (degrees) about the parent's axes.
	static Tween LocalRotateBy(Transform& transform, const Vector3& by, float seconds);
};
} // namespace Engine
