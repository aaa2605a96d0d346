#pragma once

namespace Mirrowick::Brenk {
/// Registers every authored component type and template of the train game with the object trees; a later call
/// registers them again (the engine's reset drops the templates), replacing each with itself. Call before the first
/// level model or game template is placed.
void RegisterAuthoredTypes();
} // namespace Mirrowick::Brenk
