#pragma once

#include "game_template/track_bricks/LevelBrickType.h"

#include "engine/json/Json.h"

#include <string_view>

namespace Quennel::Programming::ProceduralGeneration {
/// The enumerator's name, or "" for a value outside the enumeration.
[[nodiscard]] std::string_view LevelBrickTypeName(LevelBrickType type);
/// A brick type authored by name ("Station") or number (6); None for anything else.
[[nodiscard]] LevelBrickType ParseLevelBrickType(const Engine::Json& json);
} // namespace Quennel::Programming::ProceduralGeneration
