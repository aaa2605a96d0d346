#include "game/brenk/LockBehavior.h"

namespace Mirrowick::Brenk {
// TODO(#26): the padlock tries every wagon its trigger reports once the train's wagon trigger exists.
void LockBehavior::ListenToTrigger() {}
} // namespace Mirrowick::Brenk
