#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Tarvo::TweenAnimators {
/// One kind of animation of a tween animator, made afresh for every build.
class ITweenAnimator {
public:
	virtual ~ITweenAnimator() = default;
	/// Captures the values Reset restores and returns the animation's tween; throws std::runtime_error with the
	/// animator's error text when the object lacks what the animation needs.
	virtual Engine::Tween Build(Engine::Transform& transform) = 0;
	/// Puts the target back to the captured values (throws as Build does).
	virtual void Reset(Engine::Transform& transform) = 0;
};
} // namespace Tarvo::TweenAnimators
