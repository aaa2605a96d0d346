#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"

namespace Mirrowick::Brenk {
/// One camera move onto a target's pose: seconds, eases and the delay before both tweens begin.
struct Transition {
	Engine::Handle<Engine::Transform> Target;
	float Delay = 0.0f;
	float PositionDuration = 1.0f;
	Engine::AnimationCurve PositionCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	float RotationDuration = 1.0f;
	Engine::AnimationCurve RotationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};
} // namespace Mirrowick::Brenk
