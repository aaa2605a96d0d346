/*
 * Builds the world shared by the runner tests: a preference store in a temporary folder, a state
 * manager, a game manager and two recorders that count wins and list the states entered. The
 * constructor's order matters, since each step relies on the ones before it.
 */
#include "RunnerFixture.h"

#include "game_template/core/GameType.h"
#include "game_template/save_system/BaseData.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"

namespace Quennel::RunnerTemplate::Testing {
namespace {
// Shared data that outlives every scene, as an authored asset does.
GameTemplate::GameType& RunnerGameType() {
	static GameTemplate::GameType gameType;
	return gameType;
}
} // namespace

RunnerWorld::RunnerWorld() {
	// Set before the reload, so that the store reads from the test's folder.
	m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
	Engine::PreferenceStore::ReloadForTests();
	m_States = &Engine::SceneObject::Create("States").AddComponent<GameTemplate::StateManager>();
	Engine::SceneObject& game = Engine::SceneObject::Create("Game");
	// Kept inactive until gameType is assigned, so that the manager finds it when activated.
	game.SetActive(false);
	m_Game = &game.AddComponent<GameTemplate::Snippets::GameManager>();
	m_Game->gameType = &RunnerGameType();
	game.SetActive(true);
	// A record must be loaded by now, as Instance throws otherwise.
	SaveSystem::BaseData::Instance().coins = 0;
	// Both callbacks use this; the subscriptions are declared last in the class and so are
	// destroyed before the members they write to.
	m_StateRecorder =
	    m_States->UpdateStateChange.Subscribe([this](const GameTemplate::State state) { m_Entered.push_back(state); });
	m_WinRecorder = m_Game->onWin.Subscribe([this] { ++m_Wins; });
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
