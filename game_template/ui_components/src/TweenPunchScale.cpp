/*
 * Punches an object's scale around the value recorded on enable. Arm schedules the first launch,
 * and a looping PunchScale schedules the next until PunchStop.
 */
#include "game_template/ui_components/TweenPunchScale.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"

#include <algorithm>

namespace Quennel::Animation::TweenWidgets {
void TweenPunchScale::OnEnable() {
	Arm();
	originalScale = transform().localScale();
}

void TweenPunchScale::Arm() {
	m_Settings.Frequence = std::max(m_Settings.Frequence, m_Settings.Duration);
	if (m_Settings.LaunchAtStart) {
		ScheduleCall(m_Settings.DelayAtStart, [this] { PunchScale(); });
	}
}

void TweenPunchScale::PunchScale() {
	Engine::Tweens::Kill(transform());
	// The killed punch may have stopped midway; starting from the recorded scale keeps repeats
	// from drifting.
	transform().SetLocalScale(originalScale);
	// A recorded scale of 2 with a punch value of 0.5 gives a punch of 1.
	const Engine::Vector3 punch(originalScale.x * m_Settings.XPunchValue, originalScale.y * m_Settings.YPunchValue,
	                            originalScale.z * m_Settings.ZPunchValue);
	Engine::Tweens::PunchScale(transform(), punch, m_Settings.Duration, m_Settings.Vibrato, m_Settings.Elasticity);
	if (m_Settings.Loop) {
		// The delay runs from this punch's start, not its end.
		ScheduleCall(m_Settings.DelayBetweenAnimation, [this] { PunchScale(); });
	}
}

void TweenPunchScale::PunchStop() {
	m_Settings.Loop = false;
	CancelScheduledCalls();
	Engine::Tweens::Kill(transform());
}
} // namespace Quennel::Animation::TweenWidgets
