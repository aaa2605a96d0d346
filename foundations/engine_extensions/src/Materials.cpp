/*
 * Shortens a material's name by the length of removeName and looks for a loaded material with the
 * name that is left.
 */
#include "foundations/engine_extensions/Materials.h"

#include "foundations/core/Debug.h"

#include "engine/render/Material.h"

#include <vector>

namespace Tarvo::EngineExtensions {
std::shared_ptr<Engine::Material> Materials::FindOriginalMaterial(const std::shared_ptr<Engine::Material>& m,
                                                                  const std::string_view removeName) {
	if (m == nullptr) {
		Debug::LogWarning("[Materials] No material to find the original of");
		return nullptr;
	}
	const std::string& name = m->name();
	if (name.find(removeName) == std::string::npos) {
		// Nothing to remove, so the material counts as its own original.
		return m;
	}
	// "Stone (Instance)" with " (Instance)" leaves "Stone".
	const std::string_view cut = std::string_view(name).substr(0, name.size() - removeName.size());
	for (const std::shared_ptr<Engine::Material>& loaded : Engine::Material::FindAllLoaded()) {
		if (loaded->name() == cut) {
			return loaded;
		}
	}
	// Callers must expect null when no loaded material has the shortened name.
	return nullptr;
}
} // namespace Tarvo::EngineExtensions
