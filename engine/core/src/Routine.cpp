/*
 * Runs coroutines across frames. Start gives a routine a RoutineState and resumes it at once; a
 * Wait it awaits records its condition in that state, and ResumeDue resumes it once IsDue agrees.
 * Awaiting a nested routine moves Current inward and its final suspend moves Current back out, so
 * one state drives the whole chain. Ending a routine marks its state and frees its frames; the
 * state itself stays listed until ResumeDue sweeps at depth zero or Reset clears the list.
 */
#include "engine/core/Routine.h"

#include "RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine {
Routine::Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
	if (this != &other) {
		if (m_Handle) {
			m_Handle.destroy();
		}
		m_Handle = std::exchange(other.m_Handle, nullptr);
	}
	return *this;
}

Routine::~Routine() {
	// Destroying the frame destroys its locals, the nested routines it awaits among them.
	if (m_Handle) {
		m_Handle.destroy();
	}
}

// The nested routine takes over the caller's state, so a Wait inside it holds up the whole chain.
// Returning its handle starts it directly, without a pass through the scheduler.
std::coroutine_handle<> Routine::await_suspend(const std::coroutine_handle<promise_type> caller) noexcept {
	promise_type& nested = m_Handle.promise();
	nested.State = caller.promise().State;
	nested.Continuation = caller;
	if (nested.State != nullptr) {
		nested.State->Current = m_Handle;
	}
	return m_Handle;
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(const std::coroutine_handle<promise_type> finished) const noexcept {
	const promise_type& promise = finished.promise();
	Detail::RoutineState* state = promise.State;
	// After a failure the awaiting routine is not continued: the state is marked finished and
	// Resume then destroys the whole chain through its outermost body.
	if (promise.Continuation && state != nullptr && !state->Failed) {
		// Symmetric transfer: the awaiting routine goes on in this same frame.
		state->Current = promise.Continuation;
		return promise.Continuation;
	}
	if (state != nullptr) {
		state->Finished = true;
	}
	return std::noop_coroutine();
}

// Logs the exception instead of letting it reach the awaiting routine or Resume; Failed is what
// makes FinalAwaiter end the chain.
void Routine::promise_type::unhandled_exception() {
	try {
		throw;
	} catch (const std::exception& exception) {
		Log::Write(LogType::Exception, std::string("[Routine] ") + exception.what());
	} catch (...) {
		Log::Write(LogType::Exception, "[Routine] unknown exception");
	}
	if (State != nullptr) {
		State->Failed = true;
	}
}

Wait Wait::Seconds(const float seconds) {
	Wait wait(Kind::Seconds);
	wait.m_Seconds = seconds;
	return wait;
}

Wait Wait::SecondsRealtime(const float seconds) {
	Wait wait(Kind::SecondsRealtime);
	wait.m_Seconds = seconds;
	return wait;
}

Wait Wait::Until(std::function<bool()> predicate) {
	Wait wait(Kind::Until);
	wait.m_Predicate = std::move(predicate);
	return wait;
}

Wait Wait::While(std::function<bool()> predicate) {
	Wait wait(Kind::While);
	wait.m_Predicate = std::move(predicate);
	return wait;
}

bool Wait::await_ready() const {
	return Detail::RoutineScheduler::IsImmediate(*this);
}

void Wait::await_suspend(const std::coroutine_handle<Routine::promise_type> routine) const {
	if (Detail::RoutineState* state = routine.promise().State) {
		Detail::RoutineScheduler::Get().Suspend(*state, *this, routine);
	}
}

bool RoutineHandle::IsRunning() const {
	return m_Id != 0 && Detail::RoutineScheduler::Get().IsRunning(m_Id);
}
} // namespace Engine

namespace Engine::Detail {
RoutineScheduler& RoutineScheduler::Get() {
	static RoutineScheduler scheduler;
	return scheduler;
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
	if (!routine.m_Handle || routine.m_Handle.done()) {
		return {};
	}
	if (!host.sceneObject().activeInHierarchy()) {
		Log::Write(LogType::Warning,
		           "[Routine] A routine cannot start on the inactive object \"" + host.sceneObject().name() + "\"");
		return {};
	}
	std::unique_ptr<RoutineState> owned = std::make_unique<RoutineState>();
	RoutineState& state = *owned;
	state.Id = m_NextId++;
	state.Host = &host;
	// Counted per host so that StopAll can return early; clearing Host together with each
	// decrement keeps a routine from being subtracted twice.
	++host.m_RoutineCount;
	state.Body = std::move(routine);
	state.Body.m_Handle.promise().State = &state;
	state.Current = state.Body.m_Handle;
	state.WaitFrame = Time::FrameCount();
	// Listed before its first resume, so the body can already be found by Stop and IsRunning. The
	// state lives behind a pointer, so the reference survives nested starts that grow the vector.
	m_Routines.push_back(std::move(owned));
	const RoutineHandle handle(state.Id);
	Resume(state);
	return handle;
}

void RoutineScheduler::Stop(const Behaviour& host, const RoutineHandle& routine) {
	for (const std::unique_ptr<RoutineState>& state : m_Routines) {
		if (state->Id == routine.m_Id && state->Host == &host && !state->Finished) {
			StopState(*state);
			return;
		}
	}
}

void RoutineScheduler::StopAll(const Behaviour& host) {
	if (host.m_RoutineCount == 0) {
		return;
	}
	// By index: destroying a frame runs its locals' destructors, which may start routines and grow
	// the list.
	for (std::size_t i = 0; i < m_Routines.size(); ++i) {
		RoutineState& state = *m_Routines[i];
		if (state.Host == &host && !state.Finished) {
			StopState(state);
		}
	}
}

bool RoutineScheduler::IsRunning(const std::uint64_t id) const {
	return std::any_of(m_Routines.begin(), m_Routines.end(), [id](const std::unique_ptr<RoutineState>& state) {
		return state->Id == id && !state->Finished && !state->StopRequested;
	});
}

void RoutineScheduler::StopState(RoutineState& state) {
	if (state.Host != nullptr) {
		--state.Host->m_RoutineCount;
		state.Host = nullptr;
	}
	// A routine that stops itself (or destroys its host) ends at its next wait, not under its own feet.
	if (state.Running) {
		state.StopRequested = true;
	} else {
		Finish(state);
	}
}

void RoutineScheduler::Finish(RoutineState& state) {
	state.Finished = true;
	if (state.Host != nullptr) {
		--state.Host->m_RoutineCount;
		state.Host = nullptr;
	}
	state.Predicate = nullptr;
	// Destroyed last, on leaving this function: a destructor in the frame that calls back into the
	// scheduler finds the state already finished and hostless.
	Routine body = std::move(state.Body);
}

void RoutineScheduler::Resume(RoutineState& state) {
	state.Running = true;
	++m_Depth;
	state.Current.resume();
	--m_Depth;
	state.Running = false;
	if (state.Finished || state.StopRequested || state.Failed) {
		Finish(state);
	}
}

void RoutineScheduler::Suspend(RoutineState& state, const Wait& wait, const std::coroutine_handle<> routine) const {
	state.Current = routine;
	state.Kind = wait.m_Kind;
	state.WaitFrame = Time::FrameCount();
	// A wait begun during pass 7 stores 7, and IsDue's test 7 < 7 fails, so the pass that started
	// the wait cannot also end it.
	state.WaitTick = m_Tick;
	state.Predicate = wait.m_Predicate;
	if (wait.m_Kind == Wait::Kind::Seconds) {
		state.ResumeAt = Time::TimeSinceStartAsDouble() + wait.m_Seconds;
	} else if (wait.m_Kind == Wait::Kind::SecondsRealtime) {
		state.ResumeAt = Time::RealtimeSinceStartupAsDouble() + wait.m_Seconds;
	}
}

// True means the routine goes on without suspending. An empty predicate counts as met, so IsDue is
// not left with one to call; a wait of zero seconds still suspends.
bool RoutineScheduler::IsImmediate(const Wait& wait) {
	if (wait.m_Kind == Wait::Kind::Until) {
		return wait.m_Predicate == nullptr || wait.m_Predicate();
	}
	if (wait.m_Kind == Wait::Kind::While) {
		return wait.m_Predicate == nullptr || !wait.m_Predicate();
	}
	return false;
}

bool RoutineScheduler::IsDue(RoutineState& state, const Phase phase, const std::uint64_t tick) {
	switch (state.Kind) {
	case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame && state.WaitTick < tick;
	case Wait::Kind::FixedUpdate: return phase == Phase::FixedStep && state.WaitTick < tick;
	default: break;
	}
	// A wait of the remaining kinds begun in frame 10, even for zero seconds, ends in frame 11 at
	// the earliest.
	if (phase != Phase::Frame || Time::FrameCount() <= state.WaitFrame) {
		return false;
	}
	switch (state.Kind) {
	case Wait::Kind::Seconds: return Time::TimeSinceStartAsDouble() >= state.ResumeAt;
	case Wait::Kind::SecondsRealtime: return Time::RealtimeSinceStartupAsDouble() >= state.ResumeAt;
	case Wait::Kind::Until:
	case Wait::Kind::While: {
		bool result = false;
		try {
			result = state.Predicate();
		} catch (const std::exception& exception) {
			// A broken condition would fail every frame: end the routine instead.
			Log::Write(LogType::Exception, std::string("[Routine] ") + exception.what());
			StopState(state);
			return false;
		}
		return state.Kind == Wait::Kind::Until ? result : !result;
	}
	default: return true;
	}
}

void RoutineScheduler::ResumeDue(const Phase phase) {
	const std::uint64_t tick = ++m_Tick;
	// By index: routines started meanwhile are appended and wait for a later phase.
	for (std::size_t i = 0; i < m_Routines.size(); ++i) {
		RoutineState& state = *m_Routines[i];
		if (!state.Finished && !state.Running && !state.StopRequested && IsDue(state, phase, tick)) {
			Resume(state);
		}
	}
	// A call made from inside a running routine must not erase: the outer pass walks this list by
	// index and Resume still holds a reference to a state in it.
	if (m_Depth == 0) {
		std::erase_if(m_Routines, [](const std::unique_ptr<RoutineState>& state) { return state->Finished; });
	}
}

void RoutineScheduler::Reset() {
	for (const std::unique_ptr<RoutineState>& state : m_Routines) {
		if (!state->Finished) {
			Finish(*state);
		}
	}
	m_Routines.clear();
}
} // namespace Engine::Detail
