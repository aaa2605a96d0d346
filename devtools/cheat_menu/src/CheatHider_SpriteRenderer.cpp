/*
 * Reads the sprite's colour in Take, then hides the sprite by setting transparent white and shows
 * it by putting that colour back; the renderer's enabled flag is not touched.
 */
#include "devtools/cheat_menu/CheatHider_SpriteRenderer.h"

#include "engine/render/SpriteRenderer.h"

namespace Tarvo::Cheats {
void CheatHider_SpriteRenderer::Take() {
	m_SpriteRenderer = GetComponent<Engine::SpriteRenderer>();
	if (const Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) {
		m_Color = sprite->color();
	}
}

void CheatHider_SpriteRenderer::Apply(const bool enable) {
	if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) {
		sprite->SetColor(enable ? m_Color : Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
	}
}
} // namespace Tarvo::Cheats
