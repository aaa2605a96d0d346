/*
 * Plays one configurable tween on an object: the settings pick a strategy, the strategy builds a
 * tween, and the tween goes into a sequence that adds loops and pauses. Play and PlayReverse set a
 * direction flag and start the same build routine, which replaces whatever ran before. Lifecycle
 * callbacks and the show and hide messages start or stop it as the two behaviour settings say. The
 * strategy is kept after the build because it holds the start value that ResetValues puts back.
 */
#include "toolkit/tween_animators/TweenAnimator.h"

#include "toolkit/tween_animators/TweenAnimatorColor.h"
#include "toolkit/tween_animators/TweenAnimatorFill.h"
#include "toolkit/tween_animators/TweenAnimatorGradient.h"
#include "toolkit/tween_animators/TweenAnimatorRotate.h"
#include "toolkit/tween_animators/TweenAnimatorScale.h"
#include "toolkit/tween_animators/TweenAnimatorTranslate.h"

#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/AnimationExtensions.h"

#include "engine/render/Shader.h"
#include "engine/tween/TweenManager.h"

#include <stdexcept>

namespace Tarvo::TweenAnimators {
// Copies the settings but no playback state, so a copy never shares the other's sequence or
// strategy.
TweenAnimator::TweenAnimator(const TweenAnimator& other)
    : Behaviour(other), INamedMessageReceiver(), TweenAnimatorSettings(other) {}

void TweenAnimator::Play() {
	m_Reverse = false;
	BuildSequence();
}

void TweenAnimator::PlayReverse() {
	m_Reverse = true;
	BuildSequence();
}

void TweenAnimator::Pause() {
	if (m_Sequence.Manager() != nullptr) {
		m_Sequence.Pause();
		m_Paused = true;
	}
}

void TweenAnimator::Resume() {
	if (m_Sequence.Manager() != nullptr) {
		m_Sequence.Play();
		m_Paused = false;
	}
}

void TweenAnimator::Stop() {
	if (m_Sequence.Manager() != nullptr) {
		m_Paused = false;
		// Forgotten before the kill: its kill callback may reset values, and must find no sequence held.
		Engine::Sequence killed = m_Sequence;
		m_Sequence = Engine::Sequence();
		killed.Kill(false);
	}
}

bool TweenAnimator::IsPlaying() const {
	// False during the start delay too, because the new sequence is created only after it.
	return m_Sequence.IsActive() && m_Sequence.IsPlaying();
}

void TweenAnimator::BuildSequence() {
	// Drops a build still waiting out its delay, so two quick calls to Play leave one sequence.
	StopAllRoutines();
	StartRoutine(BuildSequenceRoutine());
}

// Makes a fresh strategy that has captured nothing from the object yet. m_Axis doubles as the end
// vector and m_Amplitude as the target fill: a fill with m_StartFloat 0.2 and m_Amplitude 0.8 runs
// from 0.2 to 0.8 when start and end are specified.
std::unique_ptr<ITweenAnimator> TweenAnimator::InstantiateComponent() const {
	const bool startEnd = m_SpecifyStartEndValues;
	const int property = m_ColorProperty.empty() ? 0 : Engine::Shader::PropertyToID(m_ColorProperty);
	switch (m_AnimationType) {
	case Type::Translate:
		return std::make_unique<TweenAnimatorTranslate>(m_SpaceType, m_Axis, m_Amplitude, m_Duration, m_StartVector,
		                                                m_Axis, startEnd);
	case Type::Rotate:
		return std::make_unique<TweenAnimatorRotate>(m_SpaceType, m_Axis, m_Amplitude, m_Duration, m_StartVector,
		                                             m_Axis, startEnd);
	case Type::Scale:
		return std::make_unique<TweenAnimatorScale>(m_Axis, m_Amplitude, m_Duration, m_StartVector, m_Axis, startEnd);
	case Type::Color:
		return std::make_unique<TweenAnimatorColor>(m_ColorMaterialID, property, m_StartColor, m_TargetColor,
		                                            m_Duration, startEnd);
	case Type::Fill: return std::make_unique<TweenAnimatorFill>(m_StartFloat, m_Amplitude, m_Duration, startEnd);
	case Type::Gradient:
		return std::make_unique<TweenAnimatorGradient>(m_ColorMaterialID, property, m_TargetGradient, m_Duration);
	case Type::Path: {
		// Custom has no entry in the map, so the lookup fails and the authored m_Path is used.
		const auto predefined = TweenAnimatorPath::PREFINED_PATHS.find(m_PredefinedPath);
		std::vector<Engine::Vector3> points =
		    predefined != TweenAnimatorPath::PREFINED_PATHS.end() ? predefined->second : m_Path;
		return std::make_unique<TweenAnimatorPath>(m_SpaceType, std::move(points), m_Amplitude, m_Duration,
		                                           m_ReversePath, m_PathType);
	}
	}
	throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'm_AnimationType')");
}

void TweenAnimator::ResetValues() {
	// Does nothing before the first strategy exists or once the application is quitting.
	if (!m_IsQuitting && m_ActiveComponent != nullptr) {
		m_ActiveComponent->Reset(transform());
	}
}

void TweenAnimator::ResetValuesOnKill(const Engine::Handle<TweenAnimator> animator) {
	TweenAnimator* live = animator.Get();
	if (live == nullptr) {
		return;
	}
	// Runs inside a kill callback, so a failed reset, such as a missing colour target, is logged
	// and does not reach the code that killed the sequence.
	try {
		live->ResetValues();
	} catch (const std::exception& error) {
		Debug::LogException(error);
	}
}

bool TweenAnimator::HasStartValues() const {
	// A path or gradient has nothing to start from before its first build: resetting would move it to the origin
	// or make it transparent black.
	return m_AnimationType != Type::Path && m_AnimationType != Type::Gradient;
}

Engine::Routine TweenAnimator::BuildSequenceRoutine() {
	m_Paused = false;
	if (m_Sequence.Manager() != nullptr) {
		// Killed while the old strategy is still in place, so a reset on kill goes through the
		// strategy that built this sequence.
		m_Sequence.Kill(false);
	}
	// Shows the start value during the delay. This works without a build because the specified
	// start is already in the strategy's constructor.
	if (m_ResetValueOnStart && m_SpecifyStartEndValues && m_ResetValueBeforeDelay && HasStartValues()) {
		m_ActiveComponent = InstantiateComponent();
		ResetValues();
	}
	if (m_DelayOnStart > 0.0f) {
		co_await Engine::Wait::Seconds(m_DelayOnStart);
	}
	// Created after the delay, so loops do not repeat it.
	m_Sequence = Engine::TweenManager::Default().CreateSequence();
	m_Sequence.SetLoops(m_LoopCount < 0 ? -1 : m_LoopCount, m_LoopType);
	if (m_ResetValueOnKill) {
		// Captures a handle and not this, as the animator may be gone when the callback runs.
		m_Sequence.OnKill([animator = Engine::Handle<TweenAnimator>(this)] { ResetValuesOnKill(animator); });
	}
	// Must come before the strategy is replaced, since only the earlier one knows the captured
	// start. A move from x = 0 to 1 stopped at 0.4 then replays from 0 to 1, not from 0.4 to 1.4.
	if (m_ResetValueOnStart && m_PlayedAtLeastOnce) {
		ResetValues();
	}
	m_ActiveComponent = InstantiateComponent();
	if (m_ResetValueOnStart && m_SpecifyStartEndValues && !m_PlayedAtLeastOnce && HasStartValues()) {
		ResetValues();
	}
	m_Sequence.SetUpdate(m_IndependentTimeScale);
	Engine::Tween tween = m_ActiveComponent->Build(transform());
	// Playing in reverse builds the same tween and changes only its curve.
	tween.SetEase(m_Reverse ? EngineExtensions::AnimationExtensions::Reverse(m_Curve) : m_Curve);
	m_Sequence.Append(tween);
	// Part of the sequence, so it follows each loop: 0.5 s with a 0.25 s pause, twice, takes 1.5
	// s.
	if (m_DelayBetweenLoops > 0.0f) {
		m_Sequence.AppendInterval(m_DelayBetweenLoops);
	}
	m_PlayedAtLeastOnce = true;
}

Engine::Routine TweenAnimator::WaitForCompletion() {
	return WaitForAnimator(Engine::Handle<TweenAnimator>(this));
}

Engine::Routine TweenAnimator::WaitForAnimator(const Engine::Handle<TweenAnimator> animator) {
	// The handle is resolved again after each frame, so destroying the animator ends the wait.
	for (const TweenAnimator* live = animator.Get(); live != nullptr && live->IsPlaying(); live = animator.Get()) {
		co_await Engine::Wait::NextFrame();
	}
}

void TweenAnimator::OnShow() {
	if (m_AutoStart == StartBehaviour::OnShow) {
		BuildSequence();
	}
}

void TweenAnimator::OnHide() {
	if (m_AutoStop == StopBehaviour::OnHide) {
		Stop();
	}
}

void TweenAnimator::ReceiveMessage(const std::string_view message) {
	if (message == "OnShow") {
		OnShow();
	} else if (message == "OnHide") {
		OnHide();
	}
}

void TweenAnimator::Awake() {
	m_Ready = true;
	if (m_AutoStart == StartBehaviour::OnCreated) {
		BuildSequence();
	}
}

void TweenAnimator::OnEnable() {
	if (m_AutoStart == StartBehaviour::OnEnabled) {
		BuildSequence();
	}
}

void TweenAnimator::OnDisable() {
	if (m_AutoStop == StopBehaviour::OnDisabled) {
		Stop();
	}
}

void TweenAnimator::OnDestroy() {
	// Stops whatever m_AutoStop says.
	Stop();
}

void TweenAnimator::OnApplicationQuit() {
	m_IsQuitting = true;
}
} // namespace Tarvo::TweenAnimators
