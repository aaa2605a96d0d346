/*
 * Switches the shadow component found in Take on or off; with none found, nothing happens.
 */
#include "devtools/cheat_menu/CheatHider_Shadow.h"

#include "engine/ui/Shadow.h"

namespace Tarvo::Cheats {
void CheatHider_Shadow::Take() {
	m_Shadow = GetComponent<Engine::Shadow>();
}

void CheatHider_Shadow::Apply(const bool enable) {
	if (Engine::Shadow* shadow = m_Shadow.Get()) {
		shadow->SetEnabled(enable);
	}
}
} // namespace Tarvo::Cheats
