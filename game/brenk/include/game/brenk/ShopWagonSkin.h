#pragma once

#include "game/brenk/WagonSkin.h"

namespace Mirrowick::Brenk {
/// The shop's wagon preview: an ordinary wagon skin that can also show a skin as a dark silhouette.
class ShopWagonSkin final : public WagonSkin {
public:
	static void FromJson(const Engine::Json& json, ShopWagonSkin& skin) { WagonSkin::FromJson(json, skin); }

	/// Dresses with skin, then paints the mesh and the decoration in the Library's DarkMaterial; the next equip
	/// undoes it.
	void InitializeWagonSkinWithDarkMaterial(const WagonSkinDataAsset* skin);
	/// Every entry of the mesh renderer's shared materials becomes material.
	void InitializeMaterial(const std::shared_ptr<Engine::Material>& material);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
