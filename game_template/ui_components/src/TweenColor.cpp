/*
 * Blends a graphic between two colours. Arm finds the graphic, shows the initial colour and
 * schedules Play; the overload with two colours lets a caller blend between others, once Arm has
 * run.
 */
#include "game_template/ui_components/TweenColor.h"

#include "engine/scene_tweens/BlendableTweens.h"
#include "engine/scene_tweens/Tweens.h"

namespace Quennel::Animation::TweenWidgets {
void TweenColor::Arm() {
	m_Graphic = Engine::Handle<Engine::Graphic>(GetComponent<Engine::Graphic>());
	if (Engine::Graphic* graphic = m_Graphic.Get()) {
		graphic->SetColor(m_Settings.InitialColor);
	}
	ScheduleCall(m_Settings.Delay, [this] { Play(); });
}

void TweenColor::Play() {
	if (const Engine::Graphic* graphic = m_Graphic.Get()) {
		// The first enabling can schedule two plays; the second has to end the first one's blend
		// before starting its own.
		Engine::Tweens::Kill(*graphic);
	}
	Play(m_Settings.InitialColor, m_Settings.FinalColor);
}

void TweenColor::Play(const Engine::Color& startColor, const Engine::Color& endColor) {
	Engine::Graphic* graphic = m_Graphic.Get();
	if (graphic == nullptr) {
		return;
	}
	graphic->SetColor(startColor);
	Engine::BlendableTweens::Color(*graphic, endColor, m_Settings.Duration);
}
} // namespace Quennel::Animation::TweenWidgets
