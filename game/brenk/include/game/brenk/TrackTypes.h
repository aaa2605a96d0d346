#pragma once

namespace Mirrowick::Brenk {
/// Registers the track pieces' authored component types (their models are content templates); calling it again
/// registers them again.
void RegisterTrackTypes();
} // namespace Mirrowick::Brenk
