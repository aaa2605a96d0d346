/*
 * Translates between layer numbers and names through one static table of 32 strings, and builds
 * bit masks from names. Creating the physics world fills the table, so each lookup or change first
 * touches PhysicsWorld::Get().
 */
#include "engine/physics/LayerMask.h"

#include "PhysicsWorld.h"
#include "engine/log/Log.h"

#include <array>

namespace Engine {
namespace {
std::array<std::string, LayerMask::LAYER_COUNT>& LayerNames() {
	static std::array<std::string, LayerMask::LAYER_COUNT> names;
	return names;
}

bool IsLayer(const int layer) {
	return layer >= 0 && layer < LayerMask::LAYER_COUNT;
}
} // namespace

namespace Detail {
void ResetLayerNames() {
	std::array<std::string, LayerMask::LAYER_COUNT>& names = LayerNames();
	// Clears every slot first, so names given by the project are lost on a reset and have to be
	// set again.
	names.fill(std::string());
	names[0] = "Default";
	names[1] = "TransparentFX";
	names[2] = "Ignore Raycast";
	names[4] = "Water";
	names[5] = "UI";
}
} // namespace Detail

int LayerMask::NameToLayer(const std::string_view layerName) {
	// The physics world restores the built-in names on creation and on every engine reset.
	static_cast<void>(Detail::PhysicsWorld::Get());
	// Unnamed layers hold an empty string, so without this check an empty name would match the
	// first of them, such as layer 3.
	if (layerName.empty()) {
		return -1;
	}
	const std::array<std::string, LAYER_COUNT>& names = LayerNames();
	// When two layers share a name, the lower number wins.
	for (int layer = 0; layer < LAYER_COUNT; ++layer) {
		if (names[layer] == layerName) {
			return layer;
		}
	}
	return -1;
}

std::string LayerMask::LayerToName(const int layer) {
	static_cast<void>(Detail::PhysicsWorld::Get());
	return IsLayer(layer) ? LayerNames()[layer] : std::string();
}

int LayerMask::GetMask(const std::initializer_list<std::string_view> layerNames) {
	int mask = 0;
	for (const std::string_view name : layerNames) {
		const int layer = NameToLayer(name);
		if (layer >= 0) {
			// "Default" and "UI" give 1 | 32 = 33.
			mask |= 1 << layer;
		}
	}
	return mask;
}

void LayerMask::SetLayerName(const int layer, const std::string_view layerName) {
	// Has to come before the write: a world created afterwards would reset the table and wipe the
	// new name.
	static_cast<void>(Detail::PhysicsWorld::Get());
	if (!IsLayer(layer)) {
		Log::Write(LogType::Error, "[Physics] No layer " + std::to_string(layer) + "; layers run from 0 to 31");
		return;
	}
	LayerNames()[layer] = std::string(layerName);
}
} // namespace Engine
