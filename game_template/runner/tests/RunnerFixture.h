#pragma once

#include "game_template/runner/RunnerBehaviour.h"

#include "game_template/core/State.h"
#include "game_template/core/StateManager.h"
#include "game_template/snippets/GameManager.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quennel::RunnerTemplate::Testing {
/// Stands for the sample game's manager: a win enters WIN and raises the level.
class SampleGame final : public GameTemplate::LevelBasedGameManager<SampleGame, SaveSystem::LevelBasedData> {
public:
	void Win() override;
	int Wins = 0;
};

/// A record, a state manager, the sample game's stand-in and the states entered, over a loop of 0.02 s frames.
class RunnerWorld : public ::testing::Test {
protected:
	RunnerWorld();
	~RunnerWorld() override;

	/// A kinematic runner at the origin facing +z with a pawn child and a box collider of its own.
	RunnerBehaviour& MakeRunner(ControlType control, float speed);

	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::TestLoop m_Loop{0.02f};
	GameTemplate::StateManager* m_States = nullptr;
	GameTemplate::Snippets::GameManager* m_Game = nullptr;
	std::vector<GameTemplate::State> m_Entered;
	int m_Wins = 0;

private:
	Engine::Subscription m_StateRecorder;
	Engine::Subscription m_WinRecorder;
};
} // namespace Quennel::RunnerTemplate::Testing
