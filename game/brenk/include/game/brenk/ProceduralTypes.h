#pragma once

namespace Mirrowick::Brenk {
/// Registers the authored types of procedural levels: the creator, the stacking bricks and the decoration enabler.
void RegisterProceduralTypes();
} // namespace Mirrowick::Brenk
