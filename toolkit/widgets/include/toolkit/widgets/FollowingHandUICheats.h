#pragma once

namespace Tarvo::Widgets::Cheats {
/// The developer toggle "Active Following Hand" (off by default).
class FollowingHandUICheats {
public:
	/// Registers the scene's hand with the input hub (true) or unregisters it (false); nothing without a hand.
	static void ActiveFollowingHand(bool active);
	/// Declares this module's cheat to the cheat menu; calling it again changes nothing.
	static void Install();
};
} // namespace Tarvo::Widgets::Cheats
