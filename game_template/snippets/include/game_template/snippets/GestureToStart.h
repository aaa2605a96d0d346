#pragma once

#include "game_template/core/GestureToStart.h"

namespace Quennel::GameTemplate::Snippets {
/// The finger gesture that starts the sample's level from the menu: the template's.
using GestureToStart = GameTemplate::GestureToStart;
} // namespace Quennel::GameTemplate::Snippets
