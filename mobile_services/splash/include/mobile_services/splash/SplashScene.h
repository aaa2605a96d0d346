#pragma once

#include <cstdint>

namespace Tarvo::MobileToolkit {
/// The splash scene: a camera, the title with the loading bar, the first-launch consent screens' manager and the
/// toolkit manager that starts the services and then loads the game scene.
class SplashScene {
public:
	/// Builds the scene's objects; sceneToLoad is the game scene's build index.
	static void Build(int32_t sceneToLoad);
};
} // namespace Tarvo::MobileToolkit
