#pragma once

#include "toolkit/controls/SimpleGameControls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tarvo::Controls::Demo {
/// Switches a one-finger control on and off, tunes its swipe thresholds, holds the hub's locks "A" and "B" and shows
/// the control's finger records ("LOCKED" while a lock is held). It pumps the input hub every frame.
class ControlLibDemo : public Engine::Behaviour {
public:
	ControlLibDemo() = default;
	ControlLibDemo(const ControlLibDemo& other);
	ControlLibDemo& operator=(const ControlLibDemo&) = delete;

	void OnControlStartedToggleChanged(bool value);
	void OnSwipeOnMoveToggleChanged(bool value);
	/// distance in centimetres; the controls get its square.
	void OnSwipeCmDistanceChanged(float distance);
	void OnSwipeTimeChanged(float time);
	void SetLockA(bool doLock);
	void SetLockB(bool doLock);

	[[nodiscard]] SimpleGameControls* Controls() const { return m_Controls.get(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	float m_SwipeMinCmDistanceSqr = 0.6f;
	float m_SwipeTimeThreshold = 0.25f;
	bool m_SwipeOnMove = false;
	Engine::Handle<Engine::Text> m_DistanceText;
	Engine::Handle<Engine::Text> m_TimeText;
	Engine::Handle<Engine::Text> m_DebugText;

protected:
	void Awake() override;
	void Update() override;
	/// Releases the locks it holds.
	void OnDestroy() override;

private:
	void HandThresholds();
	void SetLock(std::string_view name, bool& held, bool doLock);

	// Leaves the hub when the sample goes: the hub outlives the scene.
	std::unique_ptr<SimpleGameControls> m_Controls;
	bool m_HoldsLockA = false;
	bool m_HoldsLockB = false;
};

/// value with exactly two decimals in the current culture ("0.00").
[[nodiscard]] std::string TwoDecimals(float value);
} // namespace Tarvo::Controls::Demo
