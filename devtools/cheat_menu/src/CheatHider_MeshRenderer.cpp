/*
 * Looks the mesh renderer up at each toggle and switches that component, not the whole object.
 */
#include "devtools/cheat_menu/CheatHider_MeshRenderer.h"

#include "engine/render/MeshRenderer.h"

namespace Tarvo::Cheats {
void CheatHider_MeshRenderer::Apply(const bool enable) {
	if (Engine::MeshRenderer* renderer = GetComponent<Engine::MeshRenderer>()) {
		renderer->SetEnabled(enable);
	}
}
} // namespace Tarvo::Cheats
