#pragma once

#include "engine/core/Fwd.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {
namespace Detail {
struct RoutineState;
}

/// A routine: a coroutine that runs inside the frame loop and waits with `co_await Wait::...()`, `co_await nullptr`
/// (next frame) or `co_await OtherRoutine()` (runs it at once; the caller resumes in the frame it ends). Start one
/// with Behaviour::StartRoutine; it is stopped with its host. Write routines as functions or member functions,
/// never as capturing lambdas.
class [[nodiscard]] Routine {
public:
	struct promise_type;

	Routine() = default;
	Routine(Routine&& other) noexcept;
	Routine& operator=(Routine&& other) noexcept;
	Routine(const Routine&) = delete;
	Routine& operator=(const Routine&) = delete;
	~Routine();

	[[nodiscard]] bool IsValid() const { return static_cast<bool>(m_Handle); }

	bool await_ready() const noexcept { return !m_Handle; }
	std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
	void await_resume() const noexcept {}

private:
	friend class Detail::RoutineScheduler;
	explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

	std::coroutine_handle<promise_type> m_Handle;
};

/// What a routine waits for. Scaled seconds follow the frame clock (time scale applies); real-time seconds do not.
class Wait {
public:
	enum class Kind : std::uint8_t { NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until, While };

	/// Resumes in the next frame's routine phase.
	[[nodiscard]] static Wait NextFrame() { return Wait(Kind::NextFrame); }
	/// Resumes in the first routine phase, from the next frame on, at which seconds of scaled time have passed.
	[[nodiscard]] static Wait Seconds(float seconds);
	/// The same on the real-time clock.
	[[nodiscard]] static Wait SecondsRealtime(float seconds);
	/// Resumes at the end of this frame (after rendering); waited from the end of frame itself, at the next one.
	[[nodiscard]] static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
	/// Resumes after the next fixed step's physics callbacks.
	[[nodiscard]] static Wait FixedUpdate() { return Wait(Kind::FixedUpdate); }
	// GCC 12 destroys a temporary Wait in a co_await expression twice when its predicate owns memory (a captured
	// shared_ptr): make such a Wait a local first, then co_await the local.
	/// Tests predicate at once and then in each frame's routine phase; resumes once it returns true.
	[[nodiscard]] static Wait Until(std::function<bool()> predicate);
	/// Tests predicate at once and then in each frame's routine phase; resumes once it returns false.
	[[nodiscard]] static Wait While(std::function<bool()> predicate);

	[[nodiscard]] bool await_ready() const;
	void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const;
	void await_resume() const noexcept {}

private:
	friend class Detail::RoutineScheduler;
	explicit Wait(const Kind kind) : m_Kind(kind) {}

	Kind m_Kind = Kind::NextFrame;
	float m_Seconds = 0.0f;
	std::function<bool()> m_Predicate;
};

struct Routine::promise_type {
	Detail::RoutineState* State = nullptr;
	std::coroutine_handle<> Continuation;

	struct FinalAwaiter {
		bool await_ready() const noexcept { return false; }
		std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept;
		void await_resume() const noexcept {}
	};

	Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
	std::suspend_always initial_suspend() const noexcept { return {}; }
	FinalAwaiter final_suspend() const noexcept { return {}; }
	void return_void() const noexcept {}
	/// Logs the exception and ends the whole routine, the routines awaiting it included.
	void unhandled_exception();
	template <typename Awaitable> Awaitable&& await_transform(Awaitable&& awaitable) const noexcept {
		return static_cast<Awaitable&&>(awaitable);
	}
	/// `co_await nullptr` waits for the next frame.
	Wait await_transform(std::nullptr_t) const noexcept { return Wait::NextFrame(); }
};

/// Refers to one started routine; null when the start failed. Stays valid (not running) after the routine ends.
class RoutineHandle {
public:
	RoutineHandle() = default;
	/// True until the routine ends or is stopped.
	[[nodiscard]] bool IsRunning() const;
	[[nodiscard]] explicit operator bool() const { return m_Id != 0; }
	bool operator==(const RoutineHandle&) const = default;

private:
	friend class Detail::RoutineScheduler;
	explicit RoutineHandle(const std::uint64_t id) : m_Id(id) {}
	std::uint64_t m_Id = 0;
};
} // namespace Engine
