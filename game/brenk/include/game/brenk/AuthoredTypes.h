#pragma once

namespace Mirrowick::Brenk {
/// Registers every authored component type and template of the game, once before the first scene is built.
void RegisterAuthoredTypes();
} // namespace Mirrowick::Brenk
