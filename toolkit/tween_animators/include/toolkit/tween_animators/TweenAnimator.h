#pragma once

#include "toolkit/tween_animators/ITweenAnimator.h"
#include "toolkit/tween_animators/TweenAnimatorSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMessages.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <string_view>

namespace Tarvo::TweenAnimators {
/// Plays one authored animation of its own object as a sequence of the tween library: a translation, rotation,
/// scale, colour change, image fill, gradient or path, with a start delay, loops, an interval after each loop and an
/// ease curve. It starts and stops by itself at the authored moments or on calls.
class TweenAnimator final : public Engine::Behaviour,
                            public Engine::INamedMessageReceiver,
                            private TweenAnimatorSettings {
public:
	using Type = TweenAnimatorType;
	using Space = TweenAnimatorSpace;
	using StartBehaviour = TweenAnimatorStartBehaviour;
	using StopBehaviour = TweenAnimatorStopBehaviour;

	TweenAnimator() = default;
	/// A copy has the authored settings only; its run-time state starts afresh.
	TweenAnimator(const TweenAnimator& other);

	/// The authored settings; set them before the object first becomes active (its creation may already build).
	TweenAnimatorSettings& Authored() { return *this; }

	/// Builds and plays forwards; with no start delay the new sequence exists on return.
	void Play();
	/// Builds and plays backwards through the mirrored ease curve.
	void PlayReverse();
	/// Pauses the held sequence; nothing without one.
	void Pause();
	/// Plays the held sequence again; nothing without one.
	void Resume();
	/// Kills the held sequence without completing it and forgets it; nothing without one.
	void Stop();
	/// Stops this component's routines and starts a build (the direction of the last Play or PlayReverse).
	void BuildSequence();
	/// The strategy of the current settings; throws std::out_of_range for a type outside the seven.
	[[nodiscard]] std::unique_ptr<ITweenAnimator> InstantiateComponent() const;
	/// Puts the object back to the current strategy's captured values; nothing while the application quits.
	void ResetValues();
	/// A routine that ends once there is no live, playing sequence (at once when there is none); it holds no
	/// reference to the animator, which may be destroyed meanwhile.
	[[nodiscard]] Engine::Routine WaitForCompletion();

	/// The "OnShow" message: builds when the animator starts on it.
	void OnShow();
	/// The "OnHide" message: stops when the animator stops on it.
	void OnHide();
	void ReceiveMessage(std::string_view message) override;

	[[nodiscard]] const std::string& TweenName() const { return m_TweenName; }
	[[nodiscard]] std::int32_t LoopCount() const { return m_LoopCount; }
	void SetLoopCount(const std::int32_t count) { m_LoopCount = count; }
	[[nodiscard]] float DelayOnStart() const { return m_DelayOnStart; }
	void SetDelayOnStart(const float seconds) { m_DelayOnStart = seconds; }
	[[nodiscard]] float Duration() const { return m_Duration; }
	void SetDuration(const float seconds) { m_Duration = seconds; }
	[[nodiscard]] float DelayBetweenLoops() const { return m_DelayBetweenLoops; }
	void SetDelayBetweenLoops(const float seconds) { m_DelayBetweenLoops = seconds; }
	[[nodiscard]] const Engine::Vector3& Axis() const { return m_Axis; }
	void SetAxis(const Engine::Vector3& axis) { m_Axis = axis; }
	[[nodiscard]] float Amplitude() const { return m_Amplitude; }
	void SetAmplitude(const float amplitude) { m_Amplitude = amplitude; }
	[[nodiscard]] float StartFill() const { return m_StartFloat; }
	void SetStartFill(const float fill) { m_StartFloat = fill; }
	// The end values share their storage with the relative settings, the start values with one another.
	[[nodiscard]] float EndFill() const { return m_Amplitude; }
	void SetEndFill(const float fill) { m_Amplitude = fill; }
	[[nodiscard]] const Engine::Vector3& StartPosition() const { return m_StartVector; }
	void SetStartPosition(const Engine::Vector3& value) { m_StartVector = value; }
	[[nodiscard]] const Engine::Vector3& EndPosition() const { return m_Axis; }
	void SetEndPosition(const Engine::Vector3& value) { m_Axis = value; }
	[[nodiscard]] const Engine::Vector3& StartRotation() const { return m_StartVector; }
	void SetStartRotation(const Engine::Vector3& value) { m_StartVector = value; }
	[[nodiscard]] const Engine::Vector3& EndRotation() const { return m_Axis; }
	void SetEndRotation(const Engine::Vector3& value) { m_Axis = value; }
	[[nodiscard]] const Engine::Vector3& StartScale() const { return m_StartVector; }
	void SetStartScale(const Engine::Vector3& value) { m_StartVector = value; }
	[[nodiscard]] const Engine::Vector3& EndScale() const { return m_Axis; }
	void SetEndScale(const Engine::Vector3& value) { m_Axis = value; }
	[[nodiscard]] const Engine::Color& StartColor() const { return m_StartColor; }
	void SetStartColor(const Engine::Color& color) { m_StartColor = color; }
	[[nodiscard]] const Engine::Color& TargetColor() const { return m_TargetColor; }
	void SetTargetColor(const Engine::Color& color) { m_TargetColor = color; }
	[[nodiscard]] const Engine::Gradient& TargetGradient() const { return m_TargetGradient; }
	void SetTargetGradient(const Engine::Gradient& gradient) { m_TargetGradient = gradient; }
	[[nodiscard]] bool Paused() const { return m_Paused; }
	/// A sequence is held, alive in the tween library and playing.
	[[nodiscard]] bool IsPlaying() const;
	/// The current strategy, null before the first build.
	[[nodiscard]] const ITweenAnimator* ActiveComponent() const { return m_ActiveComponent.get(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;
	void OnApplicationQuit() override;

	Engine::Routine BuildSequenceRoutine();
	/// Whether the current type has start values for the resets of a first build.
	[[nodiscard]] bool HasStartValues() const;
	/// ResetValues as a kill callback: an error there is logged and leaves the object as it is.
	static void ResetValuesOnKill(Engine::Handle<TweenAnimator> animator);
	static Engine::Routine WaitForAnimator(Engine::Handle<TweenAnimator> animator);

	bool m_Ready = false;
	bool m_Paused = false;
	bool m_PlayedAtLeastOnce = false;
	std::unique_ptr<ITweenAnimator> m_ActiveComponent;
	Engine::Sequence m_Sequence;
	bool m_Reverse = false;
	bool m_IsQuitting = false;
};
} // namespace Tarvo::TweenAnimators
