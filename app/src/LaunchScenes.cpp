#include "LaunchScenes.h"

#include "mobile_services/consent_flow/ConsentTemplates.h"
#include "mobile_services/splash/SplashScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

#include <string>

namespace Brenk::App {
namespace {
// Empty until the game exists: only its camera's sky.
void BuildGame() {
	Engine::Camera& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor({0.33f, 0.62f, 0.86f, 1.0f});
}
} // namespace

void LaunchScenes::Register() {
	// TODO(#13, #14): hand the internet checker, the ad manager and the remote settings to StartupFeatures here, and
	// register the SDK adapters' types, once their packages exist.
	Tarvo::MobileToolkit::ConsentTemplates::Register();
	Engine::SceneManager::RegisterScene(std::string(SPLASH), [] { Tarvo::MobileToolkit::SplashScene::Build(1); });
	Engine::SceneManager::RegisterScene(std::string(GAME), BuildGame);
}
} // namespace Brenk::App
