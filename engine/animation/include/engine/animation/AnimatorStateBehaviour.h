#pragma once

namespace Engine {
class Animator;

/// Script attached to an animator's states; the animator owns it.
class AnimatorStateBehaviour {
public:
	virtual ~AnimatorStateBehaviour() = default;
};
} // namespace Engine
