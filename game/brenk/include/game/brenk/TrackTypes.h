#pragma once

namespace Mirrowick::Brenk {
/// Registers the track pieces' authored component types and their templates (rock, gate, coins, gift, jump, speed
/// zone, the switcher zones and their effects); calling it again registers them again.
void RegisterTrackTypes();
} // namespace Mirrowick::Brenk
