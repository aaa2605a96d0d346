#include "game/brenk/GameScene.h"

#include "GameCanvases.h"
#include "SceneValues.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/Library.h"
#include "game/brenk/ProceduralLevelCreator.h"
#include "game/brenk/SkinShopAndChestTypes.h"

#include "game_template/core/GameType.h"
#include "game_template/core/StateManager.h"

#include "toolkit/audio/AudioManager.h"
#include "toolkit/localization/LocalizationEngine.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
namespace {
constexpr const char* GAME_TYPE_RESOURCE = "GameType";
constexpr const char* TEXT_TABLE_RESOURCE = "Localization";
constexpr const char* AUDIO_EVENTS_RESOURCE = "Sounds/AudioEvents";
constexpr const char* SCENE_VALUES_RESOURCE = "SceneValues";

// Before the canvases: their labels look their texts up as they wake.
void CreateLocalization() {
	Engine::SceneObject& object = Engine::SceneObject::Create("Localization");
	object.SetActive(false);
	object.AddComponent<Tarvo::Localization::LocalizationEngine>().m_LocalizationCSV = TEXT_TABLE_RESOURCE;
	object.SetActive(true);
}

void CreateAudio() {
	RegisterAudioEvents();
	Engine::SceneObject& object = Engine::SceneObject::Create("AudioManager");
	object.SetActive(false);
	Tarvo::Audio::AudioManager& audio = object.AddComponent<Tarvo::Audio::AudioManager>();
	// Coins, cries and wagon sounds overlap at stations and on the run-out.
	audio.SetInitialSourceCount(64);
	audio.SetAudioEventFile(Engine::Resources::Load<Tarvo::Audio::AudioEventsData>(AUDIO_EVENTS_RESOURCE));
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
	CreateLight();
	CreateAudio();
	CreateLocalization();

	Engine::SceneObject::Create("StateManager").AddComponent<Quennel::GameTemplate::StateManager>();

	// The canvases go in while the screen manager's object is inactive: it reads them as it wakes.
	// The shop's 3D preview, which draws into the picture the shop shows.
	static_cast<void>(Engine::Object::Instantiate(SKIN_PREVIEW_TEMPLATE));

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
	// The levels after the hand-made ones.
	levels.m_ProceduralLevelCreator =
	    Engine::SceneObject::Create("ProceduralLevelCreator").AddComponent<ProceduralLevelCreator>();

	// Before any first frame: the managers read their values there, the screens when they are first shown.
	Detail::ApplySceneValues(SCENE_VALUES_RESOURCE);
}
} // namespace Mirrowick::Brenk
