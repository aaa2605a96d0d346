#pragma once

#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
/// One wagon skin, a data asset found by resource name. Its authored parts (meshes, materials) come with the skins
/// themselves; until then a skin is known by its place in the Library's list only.
class WagonSkinDataAsset {
public:
	static void FromJson(const Engine::Json& /*json*/, WagonSkinDataAsset& /*asset*/) {}
};
} // namespace Mirrowick::Brenk
