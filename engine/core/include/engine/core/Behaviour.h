#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <functional>

namespace Engine {
/// A component with the engine's life cycle. Per frame, behaviours run in creation order within each phase.
/// Awake and OnEnable run when the component is added to an active object or its object first becomes active in the
/// hierarchy; Start runs once, in the first Start phase after that (a behaviour added during Update starts next
/// frame; one destroyed before never starts); Update, FixedUpdate and LateUpdate run only when started and enabled.
class Behaviour : public Component {
public:
	[[nodiscard]] bool enabled() const { return m_Enabled; }
	/// Calls OnEnable or OnDisable at once when the object is active in the hierarchy. Routines keep running.
	void SetEnabled(bool enabled);
	/// Enabled and on an object active in the hierarchy.
	[[nodiscard]] bool isActiveAndEnabled() const { return m_EnabledInWorld; }

	/// Runs the routine at once up to its first wait; it stops when this behaviour is destroyed or its object
	/// deactivated. A null handle, with a warning, when the object is inactive.
	RoutineHandle StartRoutine(Routine routine);
	/// Stops one routine of this behaviour; an ended or foreign routine is ignored.
	void StopRoutine(const RoutineHandle& routine);
	void StopAllRoutines();
	/// Calls call after delay seconds of scaled time, in the frame's routine phase; a delay of 0 lands in the next
	/// frame at the earliest. Runs whether or not the object is active; ends with this behaviour.
	void ScheduleCall(float delay, std::function<void()> call);
	/// Cancels every pending scheduled call of this behaviour at once.
	void CancelScheduledCalls();

	// Delivered by the physics areas after each step, to every behaviour on the objects involved.
	virtual void OnTriggerEnter(Collider& /*other*/) {}
	virtual void OnTriggerStay(Collider& /*other*/) {}
	virtual void OnTriggerExit(Collider& /*other*/) {}
	virtual void OnCollisionEnter(const Collision& /*collision*/) {}
	virtual void OnCollisionStay(const Collision& /*collision*/) {}
	virtual void OnCollisionExit(const Collision& /*collision*/) {}
	virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
	virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
	virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
	virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
	virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
	virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
	// Delivered by the render area when a particle system on this object stops.
	virtual void OnParticleSystemStopped() {}

protected:
	Behaviour() = default;
	/// A copy keeps the enabled flag only; its life cycle starts afresh.
	Behaviour(const Behaviour& other);

	virtual void Awake() {}
	virtual void OnEnable() {}
	virtual void Start() {}
	virtual void Update() {}
	virtual void FixedUpdate() {}
	virtual void LateUpdate() {}
	virtual void OnDisable() {}
	virtual void OnDestroy() {}
	virtual void OnApplicationPause(bool /*paused*/) {}
	virtual void OnApplicationFocus(bool /*hasFocus*/) {}
	virtual void OnApplicationQuit() {}

private:
	friend class Detail::World;
	friend class Detail::RoutineScheduler;
	friend class Detail::LifecycleMessages;

	bool m_Enabled = true;
	bool m_Awoken = false;
	bool m_Started = false;
	bool m_EnabledInWorld = false;
	int m_RoutineCount = 0;
	std::size_t m_BehaviourIndex = 0;
};
} // namespace Engine
