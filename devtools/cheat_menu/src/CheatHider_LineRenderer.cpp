/*
 * Keeps a handle to the line renderer found in Take and switches that component on or off while it
 * exists.
 */
#include "devtools/cheat_menu/CheatHider_LineRenderer.h"

#include "engine/render/LineRenderer.h"

namespace Tarvo::Cheats {
void CheatHider_LineRenderer::Take() {
	m_LineRenderer = GetComponent<Engine::LineRenderer>();
}

void CheatHider_LineRenderer::Apply(const bool enable) {
	if (Engine::LineRenderer* line = m_LineRenderer.Get()) {
		line->SetEnabled(enable);
	}
}
} // namespace Tarvo::Cheats
