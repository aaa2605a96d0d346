#pragma once

#include "game_template/core/State.h"

#include <string>

namespace Quennel::GameTemplate {
/// Authored pairing of a state with the template shown for it; listed by a game type, read by no code.
struct StateTemplate {
	State state = State::MENU;
	/// The resource name of the scene object template.
	std::string templateName;
};
} // namespace Quennel::GameTemplate
