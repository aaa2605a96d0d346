#pragma once

#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
/// One passenger skin, a data asset found by resource name. Its authored parts (meshes, materials, animations) come
/// with the skins themselves; until then a skin is known by its place in the Library's list only.
class PassengerSkinDataAsset {
public:
	static void FromJson(const Engine::Json& /*json*/, PassengerSkinDataAsset& /*asset*/) {}
};
} // namespace Mirrowick::Brenk
