/*
 * Holds delayed work until its real time has come. After stores the due time, the end-of-frame
 * hook moves due items to the main-thread queue, and that queue runs them on a later frame. An
 * engine reset empties the waiting list.
 */
#include "sdks/common/SdkScheduler.h"

#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Sdks::Common {
namespace {
struct Delayed {
	double DueTime = 0.0;
	std::function<void()> Work;
};

struct Scheduler {
	std::vector<Delayed> Waiting;
	Engine::Subscription FrameHook;
	Engine::Subscription ResetHook;

	Scheduler() {
		// The last phase: what falls due in this frame reaches the game in the next frame's first phase.
		FrameHook = Engine::FrameLoop::AddPhaseHook(Engine::FramePhase::EndOfFrame, [this] { PostDue(); });
		ResetHook = Engine::EngineState::AddResetHook([this] { Waiting.clear(); });
	}

	void PostDue() {
		const double now = Engine::Time::RealtimeSinceStartupAsDouble();
		// Items are split in the order they were added, and the stable sort keeps that order for
		// equal due times.
		std::vector<Delayed> stillWaiting;
		std::vector<Delayed> due;
		for (Delayed& delayed : Waiting) {
			(delayed.DueTime <= now ? due : stillWaiting).push_back(std::move(delayed));
		}
		Waiting = std::move(stillWaiting);
		std::stable_sort(due.begin(), due.end(),
		                 [](const Delayed& a, const Delayed& b) { return a.DueTime < b.DueTime; });
		for (Delayed& delayed : due) {
			Engine::MainThread::Post(std::move(delayed.Work));
		}
	}
};

// Built on first use; its hooks capture this, so the object must stay at one address.
Scheduler& GetScheduler() {
	static Scheduler scheduler;
	return scheduler;
}
} // namespace

void SdkScheduler::After(const double seconds, std::function<void()> work) {
	const double now = Engine::Time::RealtimeSinceStartupAsDouble();
	// Zero, negative and NaN delays all become 0, which makes the work due at the next end of
	// frame.
	GetScheduler().Waiting.push_back(Delayed{now + (seconds > 0.0 ? seconds : 0.0), std::move(work)});
}

int SdkScheduler::PendingCount() {
	return static_cast<int>(GetScheduler().Waiting.size());
}
} // namespace Sdks::Common
