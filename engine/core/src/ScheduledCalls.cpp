/*
 * Runs delayed calls on behalf of behaviours. Schedule adds to m_Pending; RunDue moves the due
 * ones to m_Running, sorts them and runs them, while CancelAll removes waiting calls and flags
 * those already moved.
 */
#include "ScheduledCalls.h"

#include "Clock.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Guarded.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Detail {
ScheduledCalls& ScheduledCalls::Get() {
	static ScheduledCalls s_Calls;
	return s_Calls;
}

void ScheduledCalls::Schedule(Behaviour& owner, const float delay, std::function<void()> call) {
	const Clock& clock = GetClock();
	// A negative, infinite or NaN delay counts as zero, which still means a later frame, not now.
	const double wait = std::isfinite(delay) ? std::max(0.0, static_cast<double>(delay)) : 0.0;
	m_Pending.push_back(
	    Pending{Handle<Behaviour>(&owner), clock.Time + wait, clock.FrameCount, std::move(call), false});
}

void ScheduledCalls::CancelAll(const Behaviour& owner) {
	const auto owned = [&owner](const Pending& pending) { return pending.Owner.Get() == &owner; };
	std::erase_if(m_Pending, owned);
	for (Pending& running : m_Running) {
		if (owned(running)) {
			// Flagged, not erased, because RunDue may be walking m_Running by index.
			running.Cancelled = true;
		}
	}
}

void ScheduledCalls::RunDue() {
	const Clock& clock = GetClock();
	std::erase_if(m_Pending, [](const Pending& pending) { return !pending.Owner; });
	const auto due = [&clock](const Pending& pending) {
		// A call scheduled with no delay in frame 5 is not due before frame 6.
		return pending.ScheduledFrame < clock.FrameCount && pending.DueAt <= clock.Time;
	};
	// Both the partition and the sort are stable, so calls due at the same time run in the order
	// they were scheduled.
	const auto split = std::stable_partition(m_Pending.begin(), m_Pending.end(),
	                                         [&due](const Pending& pending) { return !due(pending); });
	m_Running.assign(std::make_move_iterator(split), std::make_move_iterator(m_Pending.end()));
	m_Pending.erase(split, m_Pending.end());
	std::stable_sort(m_Running.begin(), m_Running.end(),
	                 [](const Pending& a, const Pending& b) { return a.DueAt < b.DueAt; });
	for (std::size_t i = 0; i < m_Running.size(); ++i) {
		if (m_Running[i].Cancelled || !m_Running[i].Owner) {
			continue;
		}
		// Moved out first: the call may schedule or cancel, which touches the lists.
		std::function<void()> call = std::move(m_Running[i].Call);
		RunGuarded("[ScheduledCalls]", call);
	}
	m_Running.clear();
}

void ScheduledCalls::Reset() {
	m_Pending.clear();
	m_Running.clear();
}
} // namespace Engine::Detail
