/*
 * Builds the playable sample scene in code and registers it, together with the calendar scene, by
 * name with the scene manager. Level templates and cheats are installed first, then the camera,
 * the text table and the managers are created as scene objects. Pointers to the pieces a caller
 * may drive are gathered in the returned parts. Two components are added to inactive objects and
 * switched on only after their fields are set, so the order of those lines matters.
 */
#include "devtools/sample_game_demo/SampleGameScenes.h"

#include "SampleGameCanvases.h"
#include "SampleLevels.h"

#include "devtools/sample_ui/SampleUi.h"

#include "game_template/snippets/GameManager.h"
#include "game_template/snippets/InterfaceManager.h"
#include "game_template/snippets/LevelManager.h"
#include "game_template/snippets/Library.h"

#include "game_template/core/GameType.h"
#include "game_template/core/StateManager.h"
#include "game_template/vibration/VibrationManager.h"

#include "toolkit/localization/LocalizationEngine.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <string>

namespace Quennel::GameTemplate::Snippets::Demo {
namespace {
constexpr const char* TEXT_TABLE_RESOURCE = "Localization";

// The asset binding the scene's managers; shared data that outlives every scene, as an authored asset does.
GameType& SampleGameType() {
	// Initialised on the first call and the same object afterwards, so the address given to the
	// game manager stays valid when the scene is built again.
	static GameType gameType = [] {
		GameType type;
		type.m_name = "SampleGame";
		return type;
	}();
	return gameType;
}

void CreateStage() {
	Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
	Engine::Camera& camera = object.AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor({0.55f, 0.76f, 0.92f, 1.0f});
	camera.SetFieldOfView(60.0f);
	// Behind and above the start of the level, looking along it.
	object.transform().SetPosition({0.0f, 7.0f, -7.0f});
	// From a height of 7, a view pitched 35 degrees down meets the ground about 10 units ahead,
	// near z = 3, which is among the first pieces of the level.
	object.transform().SetEulerAngles({35.0f, 0.0f, 0.0f});
	Engine::SceneObject& light = Engine::SceneObject::Create("Directional Light");
	light.AddComponent<Engine::Light>().SetType(Engine::LightType::Directional);
	light.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
}

// Before the canvases: the level label looks its text up.
void CreateLocalization() {
	Engine::SceneObject& object = Engine::SceneObject::Create("Localization");
	// Inactive while the component is added, so the table name is in place before the object is
	// activated.
	object.SetActive(false);
	object.AddComponent<Tarvo::Localization::LocalizationEngine>().m_LocalizationCSV = TEXT_TABLE_RESOURCE;
	object.SetActive(true);
}
} // namespace

SampleGameScenes::GameParts SampleGameScenes::BuildSampleGame() {
	Detail::RegisterSampleLevels();
	GameManager::InstallCheats();
	CreateStage();
	CreateLocalization();
	GameParts parts;
	parts.States = &Engine::SceneObject::Create("StateManager").AddComponent<StateManager>();
	Engine::SceneObject::Create("VibrationManager").AddComponent<Vibration::VibrationManager>();
	Library& library = Engine::SceneObject::Create("Library").AddComponent<Library>();
	// These names must match the templates registered at the top of this function.
	library.m_Levels = {std::string(FIRST_LEVEL), std::string(SECOND_LEVEL)};

	// The screen manager subscribes at its first frame, before the game manager's first state.
	Engine::SceneObject& interfaceObject = Engine::SceneObject::Create("InterfaceManager");
	parts.Screens = &interfaceObject.AddComponent<InterfaceManager>();
	// The screens' buttons are not set in this function; this call receives the parts to fill them
	// in.
	Detail::BuildCanvases(*parts.Screens, Tarvo::Samples::SampleUi::MakeCanvas().transform(), parts);

	Engine::SceneObject& gameObject = Engine::SceneObject::Create("GameManager");
	// The same pattern as the localization object: the game type has to be assigned before
	// activation.
	gameObject.SetActive(false);
	parts.Game = &gameObject.AddComponent<GameManager>();
	parts.Game->gameType = &SampleGameType();
	gameObject.SetActive(true);

	Engine::SceneObject& levelObject = Engine::SceneObject::Create("LevelManager");
	LevelManager& levels = levelObject.AddComponent<LevelManager>();
	parts.Levels = &Engine::SceneObject::Create("Levels");
	// The current level hangs under this otherwise empty object, which is where the tests look for
	// it.
	levels.m_Parent = &parts.Levels->transform();
	return parts;
}

void SampleGameScenes::Register() {
	// The returned parts are dropped here; code that needs the pointers calls the build function
	// directly, as the tests do.
	Engine::SceneManager::RegisterScene(std::string(SAMPLE_GAME), [] { static_cast<void>(BuildSampleGame()); });
	Engine::SceneManager::RegisterScene(std::string(CALENDAR), [] { static_cast<void>(BuildCalendar()); });
}
} // namespace Quennel::GameTemplate::Snippets::Demo
