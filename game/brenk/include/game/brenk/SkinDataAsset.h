#pragma once

#include "engine/json/Json.h"

#include <string>

namespace Mirrowick::Brenk {
/// What every skin asset has: the picture shown in shop cells and in the chest room.
class SkinDataAsset {
public:
	virtual ~SkinDataAsset() = default;

	/// The sprite's resource name (an empty name shows a plain cell).
	[[nodiscard]] const std::string& ShopSprite() const { return m_ShopSprite; }

	std::string m_ShopSprite;

protected:
	SkinDataAsset() = default;
	SkinDataAsset(const SkinDataAsset&) = default;
	SkinDataAsset& operator=(const SkinDataAsset&) = default;
	/// Reads "m_ShopSprite".
	static void ReadShopSprite(const Engine::Json& json, SkinDataAsset& asset);
};
} // namespace Mirrowick::Brenk
