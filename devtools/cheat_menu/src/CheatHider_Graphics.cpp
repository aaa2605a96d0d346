/*
 * Hides a graphic by painting it transparent white and shows it by putting back the colour that
 * Take read, while the graphic still exists.
 */
#include "devtools/cheat_menu/CheatHider_Graphics.h"

#include "engine/ui/Graphic.h"

namespace Tarvo::Cheats {
void CheatHider_Graphics::Take() {
	m_Graphic = GetComponent<Engine::Graphic>();
	if (const Engine::Graphic* graphic = m_Graphic.Get()) {
		m_Color = graphic->color();
	}
}

void CheatHider_Graphics::Apply(const bool enable) {
	if (Engine::Graphic* graphic = m_Graphic.Get()) {
		graphic->SetColor(enable ? m_Color : Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
	}
}
} // namespace Tarvo::Cheats
