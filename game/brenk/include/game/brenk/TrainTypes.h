#pragma once

namespace Mirrowick::Brenk {
/// Registers the train's authored component types and its templates (wagon, passenger, station, collectible
/// passenger, flyer); calling it again registers them again.
void RegisterTrainTypes();
} // namespace Mirrowick::Brenk
