#pragma once

#include "meta_packages/template_core/BaseSkin.h"

#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class RenderTexture;
}

// The sample's skins (the data assets under ShopDemo/Skins), their preview models and the stage their camera films.
namespace Tarvo::Shop::Demo::ShopSampleSkins {
inline constexpr int SHOP_SKINS = 6;
inline constexpr int CHEST_SKINS = 3;

/// Every skin asset of the sample, in resource order.
[[nodiscard]] std::vector<const Templates::Core::BaseSkin*> List();
[[nodiscard]] Engine::Color ColourOf(int32_t id);
/// The model templates the skins name, one per id.
void RegisterModels();
/// What the preview camera draws, shown by the shop's raw image.
[[nodiscard]] const std::shared_ptr<Engine::RenderTexture>& PreviewTexture();
/// The preview manager with the shop and chest-room previews, their spawn place, camera and light, away from the UI.
void BuildPreviewStage();
} // namespace Tarvo::Shop::Demo::ShopSampleSkins
