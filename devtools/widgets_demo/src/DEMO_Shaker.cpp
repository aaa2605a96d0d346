/*
 * Passes a shake request, with the component's own parameters, on to the referenced Shaker, and
 * does nothing when the handle yields none.
 */
#include "devtools/widgets_demo/DEMO_Shaker.h"

#include "engine/core/CloneMap.h"

namespace Tarvo::Widgets::Demo {
void DEMO_Shaker::Shake() {
	if (Shaker* const shaker = m_Shaker.Get()) {
		shaker->Shake(m_ShakeParameters);
	}
}

void DEMO_Shaker::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Shaker);
}
} // namespace Tarvo::Widgets::Demo
