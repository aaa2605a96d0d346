#pragma once

namespace Mirrowick::Brenk {
/// Registers the readers of the scene's managers and of the daily-reward calendar, which the scene's values read
/// into; calling it again changes nothing.
void RegisterSceneTypes();
} // namespace Mirrowick::Brenk
