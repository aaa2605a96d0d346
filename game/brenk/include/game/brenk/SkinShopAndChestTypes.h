#pragma once

namespace Mirrowick::Brenk {
/// Registers the authored component types and templates of the skins, the chest room, the shop screen and the small
/// UI pieces; calling it again registers the same again.
void RegisterSkinShopAndChestTypes();
} // namespace Mirrowick::Brenk
