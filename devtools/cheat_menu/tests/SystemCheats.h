#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tarvo::Cheats::Testing {
/// What the fixture's cheat operations received, in order ("SetKeyCount 2", "ToggleAmbience True").
[[nodiscard]] std::vector<std::string>& Calls();

/// One registration per cheat the system declares, each standing in for its module's install function: the game's
/// eight in the main module with the template's two (which the prefixes exclude), then this package's own, the
/// audio cheat and the widget cheat, in the declared order of the system's table.
[[nodiscard]] std::vector<std::function<void()>> SystemCheatRegistrations();
} // namespace Tarvo::Cheats::Testing
