#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
class Behaviour;
}

namespace Engine::Detail {
/// The timed calls of behaviours, run in the frame's routine phase on scaled time.
class ScheduledCalls {
public:
	static ScheduledCalls& Get();

	void Schedule(Behaviour& owner, float delay, std::function<void()> call);
	void CancelAll(const Behaviour& owner);
	/// Runs the calls due, earliest first; those scheduled meanwhile wait for a later frame.
	void RunDue();
	void Reset();

private:
	struct Pending {
		Handle<Behaviour> Owner;
		double DueAt = 0.0;
		int ScheduledFrame = 0;
		std::function<void()> Call;
		bool Cancelled = false;
	};

	std::vector<Pending> m_Pending;
	// The calls being run: a call may cancel the rest of its owner's.
	std::vector<Pending> m_Running;
};
} // namespace Engine::Detail
