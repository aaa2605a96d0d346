/*
 * Assembles the playable sample: a light, the brick catalogue, a level creator set up from it, a
 * canvas with two buttons, and the spawner that ties them together. Build ends by spawning a
 * generated level, so the scene has one without any click.
 */
#include "devtools/creator_demo/LevelCreatorDemoScene.h"

#include "CreatorDemoBricks.h"

#include "game_template/level_creator_demo/DEMO_LevelSpawner.h"

#include "devtools/sample_ui/SampleUi.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"

#include <string>

namespace Quennel::Demos {
using namespace Tarvo::Samples::SampleUi;

DEMO_LevelSpawner& LevelCreatorDemoScene::Build() {
	Engine::SceneObject& light = Engine::SceneObject::Create("Light");
	light.AddComponent<Engine::Light>();
	light.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
	const Detail::CreatorDemoCatalogue catalogue = Detail::MakeCreatorDemoCatalogue();

	Engine::SceneObject& creatorObject = Engine::SceneObject::Create("LevelCreator");
	Programming::ProceduralGeneration::LevelCreator& creator =
	    creatorObject.AddComponent<Programming::ProceduralGeneration::LevelCreator>();
	creator.SetLevelTemplate(catalogue.LevelTemplate);
	creator.SetBricksData(catalogue.Entries);
	// A generated level gets 10 bricks, within the maximum of 12 set next.
	creator.SetCurrentLevelBricksCount(10);
	creator.SetLevelBricksMaxCount(12);

	Engine::Transform& canvas = MakeCanvas().transform();
	Label(canvas, "Help", At(0.0f, 300.0f, 400.0f, 40.0f), "Q / D: steer", 22.0f);
	Engine::SceneObject& object = Engine::SceneObject::Create("DEMO_LevelSpawner");
	// The spawner's object stays off until its level, creator and buttons are all assigned, so the
	// component does not start up with empty handles.
	object.SetActive(false);
	DEMO_LevelSpawner& spawner = object.AddComponent<DEMO_LevelSpawner>();
	spawner.m_HandMadeLevel = catalogue.HandMadeLevel;
	spawner.m_LevelCreator = &creator;
	spawner.m_HandMadeLevelButton = &MakeButton(canvas, "Hand-made", At(-95.0f, -300.0f, 170.0f, 44.0f));
	spawner.m_ProceduralLevelButton = &MakeButton(canvas, "Procedural", At(95.0f, -300.0f, 170.0f, 44.0f));
	object.SetActive(true);
	spawner.SpawnProceduralLevel();
	return spawner;
}

void LevelCreatorDemoScene::Register() {
	// A scene loader has no use for the spawner Build returns, so the result is dropped
	// explicitly.
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Quennel::Demos
