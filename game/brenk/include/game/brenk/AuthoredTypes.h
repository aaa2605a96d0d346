#pragma once

namespace Mirrowick::Brenk {
/// Registers every authored component type and template of the game, once.
void RegisterAuthoredTypes();
} // namespace Mirrowick::Brenk
