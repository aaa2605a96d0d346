#include "RunnerFixture.h"

#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/Save.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"

namespace Quennel::RunnerTemplate::Testing {
void SampleGame::Win() {
	LevelBasedGameManager::Win();
	++Wins;
	hasWin = true;
	GameTemplate::StateManager::Instance()->ChangeState(GameTemplate::State::WIN);
	data()->level += 1;
}

RunnerWorld::RunnerWorld() {
	m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
	Engine::PreferenceStore::ReloadForTests();
	SaveSystem::LevelBasedData& record =
	    SaveSystem::Save::Load<SaveSystem::LevelBasedData>(nullptr, SaveSystem::Save::KEYNAME);
	record.coins = 0;
	record.level = 0;
	m_States = &Engine::SceneObject::Create("States").AddComponent<GameTemplate::StateManager>();
	m_Game = &Engine::SceneObject::Create("Game").AddComponent<SampleGame>();
	m_Recorder =
	    m_States->UpdateStateChange.Subscribe([this](const GameTemplate::State state) { m_Entered.push_back(state); });
}

RunnerWorld::~RunnerWorld() {
	Engine::PreferenceStore::ReloadForTests();
}

RunnerBehaviour& RunnerWorld::MakeRunner(const ControlType control, const float speed) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Runner");
	Engine::SceneObject& pawn = Engine::SceneObject::Create("Pawn");
	pawn.transform().SetParent(&object.transform(), false);
	object.AddComponent<Engine::BoxCollider>().SetSize({1.0f, 2.0f, 1.0f});
	object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
	RunnerBehaviour& runner = object.AddComponent<RunnerBehaviour>();
	runner.SetControlType(control);
	runner.SetSpeed(speed);
	runner.SetRunnerPawn(&pawn.transform());
	return runner;
}
} // namespace Quennel::RunnerTemplate::Testing
