#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {
/// A tween made of other tweens, intervals and callbacks laid out on one time line. Tweens added to it are owned by
/// it from then on and no longer advance on their own; adding is possible only before the sequence starts.
class Sequence : public Tween {
public:
	Sequence() = default;
	explicit Sequence(const Tween& tween) : Tween(tween) {}

	/// Places the tween after everything already in the sequence.
	Sequence& Append(const Tween& tween);
	/// Places the tween at the start of the tween appended or inserted last.
	Sequence& Join(const Tween& tween);
	/// Places the tween at time seconds from the sequence's start.
	Sequence& Insert(float time, const Tween& tween);
	/// Adds seconds of nothing at the end.
	Sequence& AppendInterval(float seconds);
	/// Calls the callback when the sequence reaches its current end.
	Sequence& AppendCallback(std::function<void()> callback);
	/// Calls the callback when the sequence passes time seconds.
	Sequence& InsertCallback(float time, std::function<void()> callback);
};
} // namespace Engine
