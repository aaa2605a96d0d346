#pragma once

namespace Mirrowick::Brenk {
/// The train game's scene: its managers in the order their first frames must run, the canvases of every state and
/// the main camera (the developer cheat menu, a layer above, is added by the application).
class GameScene {
public:
	/// Builds the scene into the scene being loaded.
	static void Build();
};
} // namespace Mirrowick::Brenk
