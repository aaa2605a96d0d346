#pragma once

namespace Tarvo::Audio {
/// Developer-menu cheats of the audio manager.
class AudioCheats {
public:
	/// The toggle "Enable ambience sounds" (on by default): ambience volume on or off.
	static void ToggleAmbience(bool toggleValue);
	/// Declares this module's cheats to the cheat menu; calling it again changes nothing.
	static void Install();
};
} // namespace Tarvo::Audio
