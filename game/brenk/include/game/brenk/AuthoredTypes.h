#pragma once

namespace Mirrowick::Brenk {
/// Registers every authored component type and template of the train game with the object trees, once; later calls
/// do nothing. Call before the first level model or game template is placed.
void RegisterAuthoredTypes();
} // namespace Mirrowick::Brenk
