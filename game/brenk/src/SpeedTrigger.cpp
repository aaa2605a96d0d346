/*
 * Changes the speeds of the train's lead follower when a wagon enters the trigger. The entries run
 * in authored order, so of two with the same type the later one wins.
 */
#include "game/brenk/SpeedTrigger.h"

#include "TrackListening.h"

#include "game/brenk/Library.h"

#include "foundations/core/Debug.h"

#include <stdexcept>

namespace Mirrowick::Brenk {
using Tarvo::Bezier::PathFollower;

void SpeedTrigger::FromJson(const Engine::Json& json, SpeedTrigger& trigger) {
	WagonTriggerListener::FromJson(json, trigger);
	if (const Engine::Json* const speeds = json.Find("m_Speeds")) {
		// An authored list replaces the old entries; without the key they stay.
		trigger.m_Speeds.clear();
		for (const Engine::Json& entry : speeds->Elements()) {
			Speed::FromJson(entry, trigger.m_Speeds.emplace_back());
		}
	}
}

void SpeedTrigger::SetSpeed(PathFollower& pathFollower, const Speed& speed) {
	const Library* const library = Library::Instance();
	// The library scales every speed type alike: 4 with a multiplier of 1.5 gives 6, and without a
	// library it stays 4.
	const float value = speed.NewSpeed * (library != nullptr ? library->SpeedMultiplier : 1.0f);
	switch (speed.SpeedType) {
	case SpeedType::Forward: pathFollower.SetForwardSpeed(value, false); return;
	case SpeedType::Acceleration: pathFollower.SetAccelerationSpeed(value); return;
	case SpeedType::Deceleration: pathFollower.SetDecelerationSpeed(value); return;
	}
	throw std::out_of_range("SpeedType");
}

void SpeedTrigger::WagonTrigger_OnWagonTriggerEnter(WagonModel& /*wagon*/) {
	PathFollower* const lead = Track::LeadFollower();
	if (lead == nullptr) {
		Debug::LogWarningCat("[SpeedTrigger] ", name(), " reached by an empty train, no speed changed");
		return;
	}
	for (const Speed& speed : m_Speeds) {
		if (!speed.ChangeSpeed) {
			continue;
		}
		// Caught inside the loop, so one entry of unknown type does not stop those after it.
		try {
			SetSpeed(*lead, speed);
		} catch (const std::out_of_range&) {
			Debug::LogWarningCat("[SpeedTrigger] ", name(), ": an entry of unknown speed type ",
			                     static_cast<int>(speed.SpeedType), " skipped");
		}
	}
}
} // namespace Mirrowick::Brenk
