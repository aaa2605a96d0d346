#pragma once

#include "game/brenk/PassengerSkin.h"

namespace Mirrowick::Brenk {
/// The shop's passenger preview: an ordinary passenger skin that can also show a skin as a dark silhouette.
class ShopPassengerSkin final : public PassengerSkin {
public:
	static void FromJson(const Engine::Json& json, ShopPassengerSkin& skin) { PassengerSkin::FromJson(json, skin); }

	/// Dresses with skin, then paints the body and every part in the Library's DarkMaterial; the next equip undoes it.
	void InitializePassengerSkinWithDarkMaterial(const PassengerSkinDataAsset* skin);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
