#pragma once

#include "meta_packages/template_core/BaseSkin.h"
#include "meta_packages/template_core/SkinManager.h"

#include <cstdint>
#include <string_view>

// What the shop sends out, each skipped (and the missing manager logged where it matters) when the scene lacks its
// receiver.
namespace Tarvo::Shop::Feedback {
void LightImpact();
/// The banner, without a fade duration.
void Banner(std::string_view message);
/// The analytics event prefix followed by the id in decimal.
void SkinEvent(std::string_view prefix, int32_t id);
/// The scene's skin manager; nullptr, logged with what needed it, when there is none.
[[nodiscard]] Templates::Core::SkinManager* Skins(std::string_view needer);
} // namespace Tarvo::Shop::Feedback
