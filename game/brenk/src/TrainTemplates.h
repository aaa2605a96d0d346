#pragma once

#include "game/brenk/CharacterManager.h"

#include <string_view>

namespace Mirrowick::Brenk::TrainTemplates {
// The names the train makes wagons and passengers from by default.
inline constexpr std::string_view WAGON = CharacterManager::WAGON_TEMPLATE;
inline constexpr std::string_view PASSENGER = CharacterManager::STICKMAN_TEMPLATE;
/// The layer ejected passengers are moved to; defined when no layer has the name yet.
inline constexpr int EJECTED_LAYER = 9;

/// Registers the code-built wagon (four seats, two tilt pivots, sparks) and passenger (a rag-doll hip jointed to its
/// wagon when seated) templates where no template of their names is registered yet, and names the ejected
/// passengers' layer.
void Register();
} // namespace Mirrowick::Brenk::TrainTemplates
