/*
 * Scales an object in on each enable, with an optional sound. The start scale is set at once, so
 * the object stays at it through the delay.
 */
#include "game_template/ui_components/TweenAppear.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/Ease.h"

namespace Quennel::Animation::TweenWidgets {
void TweenAppear::OnEnable() {
	transform().SetLocalScale(m_Settings.StartScale);
	Engine::Tweens::Scale(transform(), m_Settings.FinalScale, m_Settings.Duration)
	    .SetEase(Engine::Ease::OutBack)
	    .SetDelay(m_Settings.Delay);
	if (m_Settings.PlaySound) {
		// The sound waits for the same delay as the tween, so both begin together.
		ScheduleCall(m_Settings.Delay, [this] { PlaySound(); });
	}
}

void TweenAppear::PlaySound() const {
	Tarvo::Audio::AudioManager::Play(Tarvo::Audio::AudioManager::IntToMainEnum(m_Settings.AudioEvent), false,
	                                 m_Settings.Pitch);
}
} // namespace Quennel::Animation::TweenWidgets
