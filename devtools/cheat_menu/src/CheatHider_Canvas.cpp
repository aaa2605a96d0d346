/*
 * Looks the canvas up at each toggle and enables or disables it, if present.
 */
#include "devtools/cheat_menu/CheatHider_Canvas.h"

#include "engine/ui/Canvas.h"

namespace Tarvo::Cheats {
void CheatHider_Canvas::Apply(const bool enable) {
	if (Engine::Canvas* canvas = GetComponent<Engine::Canvas>()) {
		canvas->SetEnabled(enable);
	}
}
} // namespace Tarvo::Cheats
