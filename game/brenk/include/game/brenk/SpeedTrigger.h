#pragma once

#include "game/brenk/Speed.h"
#include "game/brenk/WagonTriggerListener.h"

#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// A speed zone: a wagon entering it changes the lead wagon's target speed, acceleration or deceleration.
class SpeedTrigger : public WagonTriggerListener {
public:
	/// Reads "m_Speeds" (Speed entries) and the trigger as a listener does.
	static void FromJson(const Engine::Json& json, SpeedTrigger& trigger);

	/// NewSpeed x the Library's speed multiplier: Forward becomes the follower's target speed (reached at its
	/// acceleration or deceleration), Acceleration and Deceleration its current ones, at once. Throws
	/// std::out_of_range for another type, changing nothing.
	static void SetSpeed(Tarvo::Bezier::PathFollower& pathFollower, const Speed& speed);

	std::vector<Speed> m_Speeds;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	/// The entries that apply, in order, on the lead wagon's follower whichever wagon entered; an entry of an
	/// unlisted type is skipped with a warning and the others still apply. On an empty train: a warning, nothing.
	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) override;
};
} // namespace Mirrowick::Brenk
