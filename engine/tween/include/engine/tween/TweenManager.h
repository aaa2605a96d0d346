#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
struct TweenData;

/// Owns and advances tweens. A tween made during frame F first advances in frame F + 1; tweens advance in the order
/// they were made; kills take effect at once.
class TweenManager {
public:
	TweenManager();
	~TweenManager();
	TweenManager(const TweenManager&) = delete;
	TweenManager& operator=(const TweenManager&) = delete;

	/// The engine's own manager: on first use it joins the frame loop (frame start, tween phase) and is emptied by
	/// every engine reset.
	[[nodiscard]] static TweenManager& Default();

	/// A tween of a value read by reader and written by writer, to end over duration seconds.
	template <typename T>
	[[nodiscard]] Tween To(std::function<T()> reader, std::function<void(const T&)> writer, T end, float duration) {
		return Add(std::make_unique<ValueTrack<T>>(std::move(reader), std::move(writer), std::move(end)), duration);
	}
	/// A tween driving any track over duration seconds.
	[[nodiscard]] Tween Add(std::unique_ptr<ITweenTrack> track, float duration);
	/// An empty sequence.
	[[nodiscard]] Sequence CreateSequence();

	/// Tells the manager which frame is running; tweens made from now on wait for a later frame.
	void BeginFrame(int frame);
	/// Advances every playing tween by the frame's seconds (scaled) or real seconds (for unscaled tweens).
	void Update(float deltaTime, float unscaledDeltaTime);

	/// Kills the tweens with this id; with complete, each first jumps to its end. Returns how many.
	int Kill(std::string_view id, bool complete = false);
	/// Kills the tweens whose target has this key.
	int KillTarget(std::uint64_t key, bool complete = false);
	void KillAll(bool complete = false);
	int Pause(std::string_view id);
	int Play(std::string_view id);
	int Complete(std::string_view id);
	/// Whether a live tween has this id (playing or paused).
	[[nodiscard]] bool IsTweening(std::string_view id) const;
	/// Whether a live tween (playing or paused) has a target with this key.
	[[nodiscard]] bool IsTweeningTarget(std::uint64_t key) const;
	/// Live tweens that advance on their own (not those inside sequences).
	[[nodiscard]] int ActiveCount() const;

private:
	friend class Tween;
	friend class Sequence;
	struct State;

	[[nodiscard]] TweenData* Find(std::uint32_t slot, std::uint32_t generation) const;

	std::unique_ptr<State> m_State;
};
} // namespace Engine
