#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::Detail {
/// One started routine and the chain of routines it awaits; Current is the innermost one, the one to resume.
struct RoutineState {
	std::uint64_t Id = 0;
	Behaviour* Host = nullptr;
	Routine Body;
	std::coroutine_handle<> Current;
	Wait::Kind Kind = Wait::Kind::NextFrame;
	double ResumeAt = 0.0;
	int WaitFrame = 0;
	std::uint64_t WaitTick = 0;
	std::function<bool()> Predicate;
	bool Finished = false;
	bool Running = false;
	bool StopRequested = false;
	bool Failed = false;
};

/// Runs every started routine and resumes each in the phase its wait names.
class RoutineScheduler {
public:
	enum class Phase { Frame, FixedStep, EndOfFrame };

	static RoutineScheduler& Get();

	RoutineHandle Start(Behaviour& host, Routine routine);
	void Stop(const Behaviour& host, const RoutineHandle& routine);
	void StopAll(const Behaviour& host);
	[[nodiscard]] bool IsRunning(std::uint64_t id) const;
	/// Resumes the routines due in phase; those that start waiting meanwhile wait for a later one.
	void ResumeDue(Phase phase);
	void Reset();

	void Suspend(RoutineState& state, const Wait& wait, std::coroutine_handle<> routine) const;
	[[nodiscard]] static bool IsImmediate(const Wait& wait);

private:
	void Resume(RoutineState& state);
	void StopState(RoutineState& state);
	void Finish(RoutineState& state);
	[[nodiscard]] bool IsDue(RoutineState& state, Phase phase, std::uint64_t tick);

	std::vector<std::unique_ptr<RoutineState>> m_Routines;
	std::uint64_t m_NextId = 1;
	std::uint64_t m_Tick = 0;
	int m_Depth = 0;
};
} // namespace Engine::Detail
