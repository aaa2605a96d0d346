#include "game/brenk/GameScene.h"

#include "GameCanvases.h"

#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/Library.h"

#include "game_template/core/GameType.h"
#include "game_template/core/StateManager.h"

#include "toolkit/localization/LocalizationEngine.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
namespace {
constexpr const char* GAME_TYPE_RESOURCE = "GameType";
constexpr const char* TEXT_TABLE_RESOURCE = "Localization";
const Engine::Color SKY{0.47f, 0.74f, 0.93f, 1.0f};

void CreateCamera() {
	Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
	Engine::Camera& camera = object.AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(SKY);
	camera.SetOrthographic(false);
	camera.SetFieldOfView(60.0f);
	camera.SetNearClipPlane(0.3f);
	camera.SetFarClipPlane(400.0f);
	// Behind and above the start of the level, until the level's camera rig takes it.
	object.transform().SetPosition({0.0f, 9.0f, -11.0f});
	object.transform().SetEulerAngles({32.0f, 0.0f, 0.0f});
}

// Before the canvases: their labels look their texts up as they wake.
void CreateLocalization() {
	Engine::SceneObject& object = Engine::SceneObject::Create("Localization");
	object.SetActive(false);
	object.AddComponent<Tarvo::Localization::LocalizationEngine>().m_LocalizationCSV = TEXT_TABLE_RESOURCE;
	object.SetActive(true);
}

void CreateLight() {
	Engine::SceneObject& object = Engine::SceneObject::Create("Directional Light");
	Engine::Light& light = object.AddComponent<Engine::Light>();
	light.SetType(Engine::LightType::Directional);
	light.SetIntensity(1.0f);
	object.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
	Engine::RenderSettings::SetAmbientLight({0.45f, 0.47f, 0.52f, 1.0f});
}
} // namespace

void GameScene::Build() {
	RegisterAuthoredTypes();
	GameManager::InstallCheats();
	CreateCamera();
	CreateLight();
	CreateLocalization();

	Engine::SceneObject::Create("StateManager").AddComponent<Quennel::GameTemplate::StateManager>();

	// The canvases go in while the screen manager's object is inactive: it reads them as it wakes.
	Engine::SceneObject& interfaceObject = Engine::SceneObject::Create("InterfaceManager");
	interfaceObject.SetActive(false);
	InterfaceManager& screens = interfaceObject.AddComponent<InterfaceManager>();
	Detail::BuildCanvases(screens);
	interfaceObject.SetActive(true);

	// Before the game manager: the record's after-read hook checks skin ids against it.
	Engine::SceneObject::Create("Library").AddComponent<Library>();

	Engine::SceneObject& gameObject = Engine::SceneObject::Create("GameManager");
	gameObject.SetActive(false);
	GameManager& game = gameObject.AddComponent<GameManager>();
	game.gameType = Engine::Resources::Load<Quennel::GameTemplate::GameType>(GAME_TYPE_RESOURCE);
	if (game.gameType == nullptr) {
		Debug::LogWarningCat("[GameScene] The game type asset ", GAME_TYPE_RESOURCE, " does not load");
	}
	gameObject.SetActive(true);

	Engine::SceneObject& levelObject = Engine::SceneObject::Create("LevelManager");
	LevelManager& levels = levelObject.AddComponent<LevelManager>();
	Engine::SceneObject& parent = Engine::SceneObject::Create("Levels");
	levels.m_Parent = Engine::Handle<Engine::Transform>(&parent.transform());
}
} // namespace Mirrowick::Brenk
