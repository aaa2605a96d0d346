/*
 * Ignores toggles that arrive before Start, which then applies the cheat's current state itself.
 */
#include "devtools/cheat_menu/CheatHider.h"

#include "devtools/cheat_menu/HideEntityCheat.h"

namespace Tarvo::Cheats {
void CheatHider::Toggle(const bool enable) {
	if (m_HasStarted) {
		Apply(enable);
	}
}

void CheatHider::Start() {
	Take();
	m_HasStarted = true;
	Apply(HideEntityCheat::UIShown());
}
} // namespace Tarvo::Cheats
