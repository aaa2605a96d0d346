#pragma once

#include <string_view>

namespace Mirrowick::Brenk {
/// The authored chest-room and shop canvases (inactive until their state shows them), placed by the game scene.
inline constexpr std::string_view CHEST_ROOM_TEMPLATE = "CNV_ChestRoom";
inline constexpr std::string_view SHOP_TEMPLATE = "CNV_Shop";
/// The shop's preview: the two preview models and the camera whose image the shop's "Preview" image shows.
inline constexpr std::string_view SKIN_PREVIEW_TEMPLATE = "SkinPreviewStage";
/// The settings panel with its two switches (its close button is the scene's to bind), and the tutorial hand.
inline constexpr std::string_view SETTINGS_TEMPLATE = "CNV_SETTINGS";
inline constexpr std::string_view TUTORIAL_HAND_TEMPLATE = "CNV_TutoHand";

/// Registers the authored component types and templates of the skins, the chest room, the shop screen and the small
/// UI pieces; calling it again registers the same again.
void RegisterSkinShopAndChestTypes();
} // namespace Mirrowick::Brenk
