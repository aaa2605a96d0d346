/*
 * Plays a button's sequence: after a starting delay the button bumps twice while a shiny effect
 * travels to its end point, and a sparkle turns, grows and shrinks away. OnEnable schedules
 * PlaySequence, which lays out its tweens in one go by their delays and, when looping, schedules
 * itself again. OnDisable ends both the tweens and the pending call.
 */
#include "game_template/ui_components/ButtonAnimation.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/scene_tweens/Tweens.h"

namespace Quennel::UI::ButtonAnimation {
using Engine::Tweens;
using Engine::Vector3;

void ButtonAnimation::OnEnable() {
	if (Engine::Transform* shiny = m_Settings.ShinyEffect.Get()) {
		shiny->sceneObject().SetActive(false);
	}
	ScheduleCall(m_Settings.DelayBeforeStart, [this] { PlaySequence(); });
}

void ButtonAnimation::OnDisable() {
	// The effects are transforms of their own, so killing the button's tweens would not reach
	// theirs.
	if (const Engine::Transform* shiny = m_Settings.ShinyEffect.Get()) {
		Tweens::Kill(*shiny);
	}
	if (const Engine::Transform* sparkle = m_Settings.Sparkle.Get()) {
		Tweens::Kill(*sparkle);
	}
	Tweens::Kill(transform());
	// The pending call may be the first play or the next loop; the next enable schedules a new
	// one.
	CancelScheduledCalls();
}

void ButtonAnimation::PlaySequence() {
	const float b = m_Settings.ButtonBumpTiming;
	const float f = m_Settings.ButtonBumpScaleFactor;
	const Vector3 s = m_Settings.StartButtonScale;
	const float d = m_Settings.SparkleApparitionDelay;
	Engine::Transform* shiny = m_Settings.ShinyEffect.Get();
	if (shiny != nullptr) {
		shiny->sceneObject().SetActive(true);
		if (const Engine::Transform* start = m_Settings.StartPos.Get()) {
			shiny->SetPosition(start->position());
		}
	}
	// Each tween's delay is the end of the one before: with b = 0.1 the button reaches s * f at
	// 0.1 s, s at 0.2 s, s * f at 0.3 s and s at 0.4 s.
	Tweens::Scale(transform(), s * f, b);
	Tweens::Scale(transform(), s, b).SetDelay(b);
	Tweens::Scale(transform(), s * f, b).SetDelay(2.0f * b);
	Tweens::Scale(transform(), s, b).SetDelay(3.0f * b);
	if (shiny != nullptr) {
		if (const Engine::Transform* end = m_Settings.EndPos.Get()) {
			Tweens::Move(*shiny, end->position(), m_Settings.ShinyEffectDuration);
		}
	}
	if (Engine::Transform* sparkle = m_Settings.Sparkle.Get()) {
		// Every loop turns the sparkle from the same rotation.
		sparkle->SetRotation(Engine::Quaternion::identity);
		Tweens::Rotate(*sparkle, Vector3(0.0f, 0.0f, m_Settings.SparkleRotationSpeed), m_Settings.SparkleRotationTime)
		    .SetDelay(d + 3.0f * b);
		Tweens::Scale(*sparkle, m_Settings.SparkleSizeToReach, 0.5f).SetDelay(d + 3.0f * b);
		// Shrinking begins d after growing began.
		Tweens::Scale(*sparkle, Vector3::zero, 0.5f).SetDelay(2.0f * d + 3.0f * b);
	}
	if (m_Settings.ShouldLoop) {
		ScheduleCall(m_Settings.ShinyEffectDuration + d + m_Settings.DelayBetweenLoop + 3.0f * b,
		             [this] { PlaySequence(); });
	}
}

void ButtonAnimation::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Settings.ShinyEffect);
	map.Remap(m_Settings.Sparkle);
	map.Remap(m_Settings.StartPos);
	map.Remap(m_Settings.EndPos);
}
} // namespace Quennel::UI::ButtonAnimation
