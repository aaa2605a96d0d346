/*
 * Builds the wheel from its slots and carries a spin from finger to payout. OnMove turns the wheel
 * and leaves the last step in m_RotationSpeed; OnRelease compares that with the threshold and sets
 * m_FreeWheel, which makes OnMove ignore the finger. Update then slows the wheel, or hands it to a
 * tween when a slot is forced. Both ways end in SpinStop, which resets the spin's state before it
 * pays and raises OnWheelStopped.
 */
#include "meta_packages/fortune_wheel/FortuneWheel.h"

#include "meta_packages/fortune_wheel/BaseWheelSlotDataAsset.h"
#include "meta_packages/fortune_wheel/FortuneWheelControls.h"
#include "meta_packages/fortune_wheel/FortuneWheelSlot.h"
#include "meta_packages/fortune_wheel/Tick.h"
#include "meta_packages/fortune_wheel/WheelAngles.h"

#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/TransformExtensions.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/random/SharedRandom.h"
#include "engine/scene_tweens/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::FortuneWheel {
namespace {
float Sign(const float value) {
	return value >= 0.0f ? 1.0f : -1.0f;
}
} // namespace

// Subscriptions, routine and spin state are left out, so a copy starts at rest. Its copied slots
// still point at the original's visuals until GenerateWheel overwrites them.
FortuneWheel::FortuneWheel(const FortuneWheel& other)
    : Behaviour(other), m_WheelSlotToInstantiate(other.m_WheelSlotToInstantiate), m_Tick(other.m_Tick),
      m_Knob(other.m_Knob), m_Slots(other.m_Slots), m_SlowdownForce(other.m_SlowdownForce),
      m_ForceThreshold(other.m_ForceThreshold), m_MaximumRotationForce(other.m_MaximumRotationForce),
      m_TimeBeforeSlowDown(other.m_TimeBeforeSlowDown) {}

void FortuneWheel::Awake() {
	m_MoveSubscription = FortuneWheelControls::OnMove.Subscribe(
	    [this](const Engine::Vector2 position, const Engine::Vector2 delta) { OnMove(position, delta); });
	m_ReleaseSubscription =
	    FortuneWheelControls::OnRelease.Subscribe([this](const Engine::Vector2 position) { OnRelease(position); });
	m_RectTransform = &Engine::RectTransform::Of(*this);
	Initialize();
}

void FortuneWheel::SetSlots(std::vector<WheelSlotData> slots) {
	m_Slots = std::move(slots);
	Initialize();
}

void FortuneWheel::Initialize() {
	// Clearing comes before the empty check, so an empty list still removes the old visuals.
	EngineExtensions::TransformExtensions::ClearChildren(transform(), false);
	if (m_Slots.empty()) {
		Debug::LogErrorCat("[FortuneWheel] ", sceneObject().name(), " has no slots: nothing to spin for");
		return;
	}
	GenerateWheel();
	PlaceKnobs();
}

void FortuneWheel::GenerateWheel() {
	const FortuneWheelSlot* const slotTemplate = m_WheelSlotToInstantiate.Get();
	if (slotTemplate == nullptr) {
		Debug::LogErrorCat("[FortuneWheel] ", sceneObject().name(), " has no slot template");
		return;
	}
	for (std::size_t i = 0; i < m_Slots.size(); ++i) {
		WheelSlotData& data = m_Slots[i];
		FortuneWheelSlot* const slot = Engine::Object::Instantiate(*slotTemplate, &transform());
		slot->sceneObject().SetActive(true);
		if (data.baseWheelSlotDataAsset != nullptr) {
			slot->Initialize(*data.baseWheelSlotDataAsset, GetFillAmount(), data.Color);
		}
		slot->transform().Rotate(Engine::Vector3::forward, GetSlotRotationAngle(static_cast<int>(i)));
		// Written through the reference into m_Slots, where Update and GetSelectedSlot look the
		// visual up.
		data.Slot = slot;
	}
}

void FortuneWheel::PlaceKnobs() {
	const Engine::Image* const knobTemplate = m_Knob.Get();
	if (knobTemplate == nullptr) {
		return;
	}
	const Engine::Vector3 centre = transform().position();
	for (std::size_t i = 0; i < m_Slots.size(); ++i) {
		Engine::Image* const knob = Engine::Object::Instantiate(*knobTemplate, &transform());
		knob->sceneObject().SetActive(true);
		// Each knob orbits the wheel's centre at the template's own distance; the first one, at 0
		// degrees, stays where the template put it.
		knob->transform().RotateAround(centre, Engine::Vector3::forward, GetSlotRotationAngle(static_cast<int>(i)));
	}
}

void FortuneWheel::ActivateWheel() {
	m_IsActivated = true;
	OnWheelActivated.Raise();
}

void FortuneWheel::DisableWheel() {
	m_IsActivated = false;
	OnWheelDisabled.Raise();
}

bool FortuneWheel::IsSelected(const FortuneWheelSlot& slot) const {
	const Tick* const tick = m_Tick.Get();
	if (m_Slots.empty()) {
		return false;
	}
	const float tickDegrees = tick != nullptr ? tick->transform().eulerAngles().z : 0.0f;
	// The slot's angle includes the turn of the wheel, so the selection changes as the wheel
	// rotates.
	return IsUnderTick(slot.transform().eulerAngles().z, tickDegrees, 360.0f / static_cast<float>(m_Slots.size()));
}

std::optional<WheelSlotData> FortuneWheel::GetSelectedSlot() const {
	for (const WheelSlotData& data : m_Slots) {
		if (const FortuneWheelSlot* const slot = data.Slot.Get(); slot != nullptr && IsSelected(*slot)) {
			return data;
		}
	}
	return std::nullopt;
}

float FortuneWheel::GetSlotRotationAngle(const int index) const {
	// With 8 slots, index 3 gives 360 / 8 * 3 = 135 degrees.
	return m_Slots.empty() ? 0.0f : 360.0f / static_cast<float>(m_Slots.size()) * static_cast<float>(index);
}

float FortuneWheel::GetFillAmount() const {
	return m_Slots.empty() ? 0.0f : 1.0f / static_cast<float>(m_Slots.size());
}

void FortuneWheel::ForceRotation(const float degrees) {
	transform().Rotate(Engine::Vector3::forward, degrees);
	OnWheelRotating.Raise(degrees);
}

void FortuneWheel::OnMove(const Engine::Vector2 position, const Engine::Vector2 delta) {
	if (!m_IsActivated || m_FreeWheel) {
		return;
	}
	// Keeps Update from turning the wheel as well while the finger drags it.
	m_IsMovedByPlayer = true;
	OnWheelMovedByPlayer.Raise();
	const Engine::RectTransform* const rect = m_RectTransform.Get();
	const Engine::Vector3 centre = rect != nullptr ? rect->position() : transform().position();
	const Engine::Vector3 from{position.x - centre.x, position.y - centre.y, 0.0f};
	const Engine::Vector3 to{position.x + delta.x - centre.x, position.y + delta.y - centre.y, 0.0f};
	const float angle = Engine::Vector3::SignedAngle(from, to, Engine::Vector3::forward);
	// With the centre at the origin, position (100, 0) and delta (0, 100) sweep 45 degrees, which
	// the default maximum cuts to 20.
	m_RotationSpeed = Sign(angle) * std::min(std::fabs(angle), m_MaximumRotationForce);
	ForceRotation(m_RotationSpeed);
}

void FortuneWheel::OnRelease(Engine::Vector2 /*position*/) {
	m_IsMovedByPlayer = false;
	OnWheelReleasedByPlayer.Raise();
	// A release at or below the threshold leaves m_FreeWheel unset: the wheel still coasts to rest
	// in Update, but no payout follows.
	if (std::fabs(m_RotationSpeed) > m_ForceThreshold) {
		m_FreeWheel = true;
		m_CanWheelSlowDown = false;
		StartRoutine(HoldFullSpeed());
		OnWheelFreeWheeling.Raise();
	}
}

Engine::Routine FortuneWheel::HoldFullSpeed() {
	co_await Engine::Wait::Seconds(m_TimeBeforeSlowDown);
	m_CanWheelSlowDown = true;
}

void FortuneWheel::Update() {
	for (const WheelSlotData& data : m_Slots) {
		if (FortuneWheelSlot* const slot = data.Slot.Get()) {
			slot->SetHighlight(IsSelected(*slot));
		}
	}
	if (m_RotationSpeed != 0.0f && !m_IsCheatRolling && !m_IsMovedByPlayer) {
		const float deltaTime = Engine::Time::DeltaTime();
		if (m_CanWheelSlowDown) {
			if (m_FreeWheel && m_CheatIndex >= 0) {
				StartForcedLanding();
				return;
			}
			const float slowed = std::fabs(m_RotationSpeed) - m_SlowdownForce * deltaTime;
			// Clamped to exactly 0, which the stop check below compares with; a plain subtraction
			// could step past it. With the default slowdown of 2, a speed of 10 lasts 5 seconds.
			m_RotationSpeed = slowed > 0.0f ? Sign(m_RotationSpeed) * slowed : 0.0f;
		}
		// A speed of 4 turns the wheel 4 * 180 = 720 degrees per second, whatever the frame rate.
		ForceRotation(m_RotationSpeed * 180.0f * deltaTime);
	}
	// The condition stays true during SpinStop's one-second wait, so the running check keeps a
	// second payout from being queued.
	if (m_RotationSpeed == 0.0f && m_FreeWheel && !m_SpinStopRoutine.IsRunning()) {
		StartStopRoutine();
	}
}

void FortuneWheel::StartForcedLanding() {
	// The whole part of the speed sets both the duration and the number of extra turns: -7.6 gives
	// 7 seconds and 7 turns backwards.
	const float seconds = std::fabs(std::trunc(m_RotationSpeed));
	const float r = Engine::SharedRandom::Range(-15.0f, 15.0f);
	const float n = static_cast<float>(m_Slots.size());
	// With 8 slots, index 2, r = 0 and speed 7.6, z is 360 - (90 - 22.5) + 2520 = 2812.5, or 292.5
	// past whole turns. Slot 2, built at 90, ends at 22.5, the middle of the window [0, 45) of an
	// unbent tick; r then moves it up to 15 degrees either way.
	const float z = 360.0f - (r + 360.0f / n * static_cast<float>(m_CheatIndex) - 180.0f / n) +
	                Sign(m_RotationSpeed) * 360.0f * seconds;
	// From here the tween alone turns the wheel. The speed stays non-zero, so Update does not
	// start the stop routine early.
	m_IsCheatRolling = true;
	// The callbacks hold a handle instead of this, as the tween may call them after the wheel is
	// gone.
	const Engine::Handle<FortuneWheel> self(this);
	Engine::Tweens::Rotate(transform(), {0.0f, 0.0f, z}, seconds, Engine::RotateMode::FastBeyond360)
	    .OnUpdate([self] {
		    if (FortuneWheel* const wheel = self.Get()) {
			    wheel->OnWheelRotating.Raise(wheel->m_RotationSpeed);
		    }
	    })
	    .OnComplete([self] {
		    if (FortuneWheel* const wheel = self.Get(); wheel != nullptr && !wheel->m_SpinStopRoutine.IsRunning()) {
			    wheel->StartStopRoutine();
		    }
	    });
}

void FortuneWheel::StartStopRoutine() {
	m_SpinStopRoutine = StartRoutine(SpinStop());
}

Engine::Routine FortuneWheel::SpinStop() {
	co_await Engine::Wait::Seconds(1.0f);
	// After a forced landing the speed is still non-zero; cleared together with the cheat flag, it
	// cannot set the wheel turning again in Update.
	m_RotationSpeed = 0.0f;
	m_FreeWheel = false;
	m_IsCheatRolling = false;
	if (const std::optional<WheelSlotData> selected = GetSelectedSlot();
	    selected.has_value() && selected->baseWheelSlotDataAsset != nullptr) {
		selected->baseWheelSlotDataAsset->ClaimReward();
	}
	// Raised even when no slot was selected or it had no data, so listeners learn of the stop
	// without a prize too.
	OnWheelStopped.Raise();
}

void FortuneWheel::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_WheelSlotToInstantiate);
	map.Remap(m_Tick);
	map.Remap(m_Knob);
}
} // namespace Tarvo::FortuneWheel
