#pragma once

#include "game/brenk/InterfaceManager.h"

namespace Mirrowick::Brenk::Detail {
/// Builds the screens of every state under one interface canvas and hands them to the screen manager, whose object
/// is still inactive; the buttons call into it.
void BuildCanvases(InterfaceManager& screens);
} // namespace Mirrowick::Brenk::Detail
