#pragma once

#include "game_template/tween_sequence/TweenTimelineAnimationType.h"

#include "foundations/tween_helpers/TweenScreenDirection.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Quennel::TweenSequence {
/// The authored settings a tween clip and each of its behaviours share (the scene references aside).
struct TweenClipParameters {
	bool m_SetInitialValuesAtStart = false;
	TweenTimelineAnimationType m_AnimationType = TweenTimelineAnimationType::TranslateOutOfScreen;
	Engine::AnimationCurve m_Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	/// Euler degrees for Rotate, the scale for Scale.
	Engine::Vector3 m_TargetVector3Parameter;
	Engine::Vector3 m_InitialVector3Parameter;
	Engine::Color m_TargetColorParameter{1.0f, 1.0f, 1.0f, 1.0f};
	Engine::Color m_InitialColorParameter{1.0f, 1.0f, 1.0f, 1.0f};
	/// Fill amounts for Fill.
	float m_TargetFloatParameter = 0.0f;
	float m_InitialFloatParameter = 0.0f;
	Tarvo::TweenHelpers::TweenScreenDirection m_ScreenDirectionParameter =
	    Tarvo::TweenHelpers::TweenScreenDirection::Down;
	/// TranslateOutOfScreen: true slides in, false out. Other types: true sets the initial value first.
	bool m_BooleanParameter = false;
};
} // namespace Quennel::TweenSequence
