/*
 * Forwards a behaviour's enabling, routines and delayed calls to the shared world and schedulers,
 * passing itself as the owner so that stopping or cancelling can be limited to its own entries.
 */
#include "engine/core/Behaviour.h"

#include "RoutineScheduler.h"
#include "ScheduledCalls.h"
#include "World.h"

#include <utility>

namespace Engine {
// Only the enabled flag is taken over; the constructor starts no routines and schedules no calls
// for the copy.
Behaviour::Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {}

void Behaviour::SetEnabled(const bool enabled) {
	Detail::World::Get().SetBehaviourEnabled(*this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
	return Detail::RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
	Detail::RoutineScheduler::Get().Stop(*this, routine);
}

void Behaviour::StopAllRoutines() {
	Detail::RoutineScheduler::Get().StopAll(*this);
}

void Behaviour::ScheduleCall(const float delay, std::function<void()> call) {
	Detail::ScheduledCalls::Get().Schedule(*this, delay, std::move(call));
}

void Behaviour::CancelScheduledCalls() {
	Detail::ScheduledCalls::Get().CancelAll(*this);
}
} // namespace Engine
