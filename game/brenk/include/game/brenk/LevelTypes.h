#pragma once

namespace Mirrowick::Brenk {
/// Registers the level's authored types: LevelInfo_Brenk, KeyLevelBrick, LevelBrickAutoInitializer (the brick types
/// register LevelBuilder).
void RegisterLevelTypes();
} // namespace Mirrowick::Brenk
