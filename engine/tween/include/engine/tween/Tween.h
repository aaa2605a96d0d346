#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTrack.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class TweenManager;
struct TweenData;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

/// The object a tween acts on: a key to kill its tweens by, and a check that it still lives.
struct TweenTarget {
	std::uint64_t Key = 0;
	/// Asked before every write; once it answers false the tween is killed without any callback.
	std::function<bool()> IsAlive;
};

/// A handle to a tween or sequence owned by a TweenManager. Every operation on a killed tween does nothing and every
/// query answers as for a dead tween, so a handle may be kept after its tween ends.
class Tween {
public:
	Tween() = default;
	Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
	    : m_Manager(manager), m_Slot(slot), m_Generation(generation) {}

	Tween& SetEase(Ease ease, const EaseParameters& parameters = {});
	/// Eases by a curve over normalised time: the curve's key times are scaled to its last key.
	Tween& SetEase(const AnimationCurve& curve);
	/// Seconds to wait, after the first frame, before the tween starts.
	Tween& SetDelay(float seconds);
	/// count 0 or 1 plays once, -1 loops forever.
	Tween& SetLoops(int count, LoopType type = LoopType::Restart);
	Tween& SetId(std::string_view id);
	Tween& SetTarget(TweenTarget target);
	/// Whether the tween is killed once complete (the default).
	Tween& SetAutoKill(bool autoKill);
	/// Advance by the real-time clock instead of the scaled frame clock.
	Tween& SetUpdate(bool ignoreTimeScale);
	/// Called once, when the tween first starts playing after its delay.
	Tween& OnStart(std::function<void()> callback);
	/// Called after every change of the value.
	Tween& OnUpdate(std::function<void()> callback);
	/// The one completion callback: setting it again replaces the earlier one.
	Tween& OnComplete(std::function<void()> callback);
	/// Called when the tween is killed, by a caller or by its auto-kill.
	Tween& OnKill(std::function<void()> callback);

	/// Fixes the start value of a value tween of type T; the tween keeps its duration. Nothing on another kind.
	template <typename T> Tween& ChangeStartValue(const T& start) {
		if (ValueTrack<T>* track = dynamic_cast<ValueTrack<T>*>(Track())) {
			track->ChangeStartValue(start);
		}
		return *this;
	}

	void Pause();
	void Play();
	/// Kills at once; with complete, first jumps to the end and raises the completion callback.
	void Kill(bool complete = false);
	/// Jumps to the end and completes; a tween that loops forever cannot complete.
	void Complete();

	[[nodiscard]] bool IsActive() const;
	[[nodiscard]] bool IsPlaying() const;
	[[nodiscard]] bool IsComplete() const;
	/// Seconds of one loop, without delay.
	[[nodiscard]] float Duration() const;
	[[nodiscard]] std::uint32_t Slot() const { return m_Slot; }
	[[nodiscard]] std::uint32_t Generation() const { return m_Generation; }
	[[nodiscard]] TweenManager* Manager() const { return m_Manager; }
	explicit operator bool() const { return IsActive(); }

protected:
	/// The tween's state, or null once it is killed.
	[[nodiscard]] TweenData* Data() const;

private:
	[[nodiscard]] ITweenTrack* Track() const;

	TweenManager* m_Manager = nullptr;
	std::uint32_t m_Slot = 0;
	std::uint32_t m_Generation = 0;
};
} // namespace Engine
