#pragma once

#include "game_template/core/BaseInputManager.h"

namespace Quennel::GameTemplate::Snippets {
/// The sample's receiver of raw input: registered with the control hub when created and pumping it once per frame;
/// its handlers do nothing.
class InputManager : public BaseInputManager<InputManager> {};
} // namespace Quennel::GameTemplate::Snippets
