#pragma once

namespace Mirrowick::Brenk {
/// Registers the level's authored types: LevelInfo_Brenk, KeyLevelBrick, LevelBrickAutoInitializer, LevelBuilder.
void RegisterLevelTypes();
} // namespace Mirrowick::Brenk
