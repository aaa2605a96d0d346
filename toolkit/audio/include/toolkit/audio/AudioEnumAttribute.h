#pragma once

namespace Tarvo::Audio {
/// Marks an enumeration as a table of sound events: the audio manager looks for it among the marked enumerations.
struct AudioEnumAttribute {};
} // namespace Tarvo::Audio
