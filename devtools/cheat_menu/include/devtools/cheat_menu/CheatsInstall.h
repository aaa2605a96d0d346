#pragma once

namespace Tarvo::Cheats {
class CheatMenuCanvas;

/// Registers this module's cheat, "Cheats : Show hidden elements" (HideEntityCheat::ToggleUI, default on). Calling
/// it again changes nothing.
void InstallCheats();
/// Builds the cheat menu, with its row templates, in the active scene. Where no menu may exist
/// (CheatMenuCanvas::IsAllowed) the object is removed at the end of the frame and null is returned.
CheatMenuCanvas* CreateCheatMenu();
} // namespace Tarvo::Cheats
