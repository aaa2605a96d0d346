#pragma once

#include "meta_packages/fortune_wheel/WheelSlotData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvo::FortuneWheel {
class FortuneWheelSlot;
class Tick;

/// A prize wheel on a UI rectangle: it follows a dragging finger, spins when let go fast enough, slows by a constant
/// deceleration after a hold at full speed, and pays the slot under the tick once it has stood still for a second.
/// Set its fields on an inactive object: it builds its slots and knobs when it wakes.
class FortuneWheel : public Engine::Behaviour {
public:
	Engine::Event<FortuneWheel> OnWheelMovedByPlayer;
	Engine::Event<FortuneWheel> OnWheelReleasedByPlayer;
	Engine::Event<FortuneWheel, float> OnWheelRotating;
	Engine::Event<FortuneWheel> OnWheelActivated;
	Engine::Event<FortuneWheel> OnWheelDisabled;
	Engine::Event<FortuneWheel> OnWheelFreeWheeling;
	Engine::Event<FortuneWheel> OnWheelStopped;

	FortuneWheel() = default;
	/// A copy builds its own slots when it wakes.
	FortuneWheel(const FortuneWheel& other);

	[[nodiscard]] const std::vector<WheelSlotData>& Slots() const { return m_Slots; }
	/// Replaces the slots and rebuilds the wheel; the old visuals go at the end of the frame.
	void SetSlots(std::vector<WheelSlotData> slots);
	/// Clears the wheel's children (at the end of the frame), then spawns the slots and the knobs.
	void Initialize();
	void ActivateWheel();
	void DisableWheel();
	/// Forces every later spin to land on the slot of that index; -1 for none.
	void Cheat(int indexToForce) { m_CheatIndex = indexToForce; }
	void DisableCheat() { m_CheatIndex = -1; }
	[[nodiscard]] bool IsSelected(const FortuneWheelSlot& slot) const;
	/// The first slot under the tick, in wheel order; none when no slot is (or the wheel has none).
	[[nodiscard]] std::optional<WheelSlotData> GetSelectedSlot() const;
	[[nodiscard]] float GetSlotRotationAngle(int index) const;
	[[nodiscard]] float GetFillAmount() const;
	/// Turns the wheel about its own forward axis, then raises OnWheelRotating(degrees).
	void ForceRotation(float degrees);

	[[nodiscard]] float RotationSpeed() const { return m_RotationSpeed; }
	[[nodiscard]] bool IsFreeWheeling() const { return m_FreeWheel; }
	[[nodiscard]] bool IsActivated() const { return m_IsActivated; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<FortuneWheelSlot> m_WheelSlotToInstantiate;
	Engine::Handle<Tick> m_Tick;
	Engine::Handle<Engine::Image> m_Knob;
	std::vector<WheelSlotData> m_Slots;
	float m_SlowdownForce = 2.0f;
	float m_ForceThreshold = 4.0f;
	float m_MaximumRotationForce = 20.0f;
	float m_TimeBeforeSlowDown = 1.5f;

protected:
	void Awake() override;
	void Update() override;

private:
	void OnMove(Engine::Vector2 position, Engine::Vector2 delta);
	void OnRelease(Engine::Vector2 position);
	void GenerateWheel();
	void PlaceKnobs();
	void StartForcedLanding();
	void StartStopRoutine();
	Engine::Routine HoldFullSpeed();
	Engine::Routine SpinStop();

	Engine::Handle<Engine::RectTransform> m_RectTransform;
	bool m_IsActivated = false;
	float m_RotationSpeed = 0.0f;
	bool m_FreeWheel = false;
	Engine::RoutineHandle m_SpinStopRoutine;
	bool m_CanWheelSlowDown = true;
	int m_CheatIndex = -1;
	bool m_IsCheatRolling = false;
	bool m_IsMovedByPlayer = false;
	Engine::Subscription m_MoveSubscription;
	Engine::Subscription m_ReleaseSubscription;
};
} // namespace Tarvo::FortuneWheel
