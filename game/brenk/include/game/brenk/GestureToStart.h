#pragma once

#include "game_template/core/GestureToStart.h"

namespace Mirrowick::Brenk {
/// The finger gesture that starts a level from the menu: the template's.
using GestureToStart = Quennel::GameTemplate::GestureToStart;
} // namespace Mirrowick::Brenk
