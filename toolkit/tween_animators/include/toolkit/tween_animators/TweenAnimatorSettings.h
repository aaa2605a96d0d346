#pragma once

#include "toolkit/tween_animators/TweenAnimatorPath.h"
#include "toolkit/tween_animators/TweenAnimatorSpace.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathTrack.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvo::TweenAnimators {
/// Which animation a tween animator plays (stored as a 32-bit integer).
enum class TweenAnimatorType : std::int32_t {
	Translate = 0,
	Rotate = 1,
	Scale = 2,
	Color = 3,
	Fill = 4,
	Gradient = 5,
	Path = 6
};
/// When it builds and plays by itself.
enum class TweenAnimatorStartBehaviour : std::int32_t { OnCreated = 0, OnEnabled = 1, OnShow = 2, Manual = 3 };
/// When it kills its sequence by itself, besides its destruction.
enum class TweenAnimatorStopBehaviour : std::int32_t { OnDestroyed = 0, OnDisabled = 1, OnHide = 2 };

/// The authored settings of a tween animator, in their stored order; several end values share a field (see
/// TweenAnimator's properties).
struct TweenAnimatorSettings {
	/// White at 0 to black at 1, opaque at both ends.
	[[nodiscard]] static Engine::Gradient DefaultGradient();

	std::string m_TweenName;
	TweenAnimatorStartBehaviour m_AutoStart = TweenAnimatorStartBehaviour::OnCreated;
	TweenAnimatorStopBehaviour m_AutoStop = TweenAnimatorStopBehaviour::OnDestroyed;
	/// Seconds of scaled time before every build.
	float m_DelayOnStart = 0.0f;
	bool m_ResetValueOnStart = true;
	bool m_ResetValueBeforeDelay = true;
	bool m_ResetValueOnKill = false;
	TweenAnimatorType m_AnimationType = TweenAnimatorType::Translate;
	Engine::AnimationCurve m_Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	/// 0 and 1 play once, n > 1 n times, negative forever.
	std::int32_t m_LoopCount = 0;
	Engine::LoopType m_LoopType = Engine::LoopType::Restart;
	float m_Duration = 0.5f;
	float m_DelayBetweenLoops = 0.0f;
	float m_Amplitude = 1.0f;
	bool m_SpecifyStartEndValues = false;
	bool m_IndependentTimeScale = false;
	float m_StartFloat = 0.0f;
	TweenAnimatorSpace m_SpaceType = TweenAnimatorSpace::Local;
	Engine::Vector3 m_Axis{1.0f, 1.0f, 1.0f};
	Engine::Vector3 m_StartVector{0.0f, 0.0f, 0.0f};
	TweenAnimatorPath::Path m_PredefinedPath = TweenAnimatorPath::Path::Custom;
	std::vector<Engine::Vector3> m_Path;
	bool m_ReversePath = false;
	Engine::PathType m_PathType = Engine::PathType::Linear;
	Engine::Color m_StartColor{1.0f, 1.0f, 1.0f, 1.0f};
	Engine::Color m_TargetColor{1.0f, 1.0f, 1.0f, 1.0f};
	/// Kept with the settings; no animation reads it.
	Engine::Gradient m_StartGradient = DefaultGradient();
	Engine::Gradient m_TargetGradient = DefaultGradient();
	std::int32_t m_ColorMaterialID = 0;
	/// Empty for none.
	std::string m_ColorProperty;
};
} // namespace Tarvo::TweenAnimators
