/*
 * Checks what happens when the train reaches each kind of trigger along a run-out: ends, camera
 * entry, path, pads, padlock, next pattern and effects. A fake train stands in for the real one; a
 * test reports a wagon trigger to it, and the component listening there reacts. The outcome is
 * then read from what the fake recorded, from the game's state and data, or from the components
 * themselves. The fixture brings the game into play, but a test that needs a run-out has to build
 * it first.
 */
#include "FakeTrain.h"
#include "RunOutWorld.h"

#include "game/brenk/CameraManager.h"
#include "game/brenk/EndLevel.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/MultiplierEndSettings.h"
#include "game/brenk/PathReBuilder.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

using Mirrowick::Brenk::LockBehavior;
using Mirrowick::Brenk::MultiplierPartController;
using Quennel::GameTemplate::State;

namespace {
// The run-out's world with the train standing in and a level manager, in game.
class RunOutTriggers : public BrenkTests::RunOutWorld {
protected:
	// Train is a member and so is constructed before this body runs: the fake is in place before
	// the level manager exists and the game starts.
	RunOutTriggers() {
		Levels = &Engine::SceneObject::Create("Levels").AddComponent<Mirrowick::Brenk::LevelManager>();
		Loop->Step();
		Game->InGame();
	}

	/// A trigger component T on a new object, awake.
	template <typename T> T& EndTrigger(const std::function<void(T&)>& wire = {}) {
		Engine::SceneObject& object = Engine::SceneObject::Create("End");
		// The object is inactive while the component is added and wired, so the component wakes
		// with its fields already set.
		object.SetActive(false);
		T& trigger = object.AddComponent<T>();
		if (wire) {
			wire(trigger);
		}
		object.SetActive(true);
		return trigger;
	}

	static LockBehavior& Lock(const EndLevelPatternController& pattern) {
		// The pattern must have a padlock below its level builder; the result is dereferenced
		// unchecked.
		return *pattern.m_LevelBuilder.Get()->sceneObject().GetComponentInChildren<LockBehavior>();
	}
	static MultiplierPartController& Pair(const EndLevelPatternController& pattern, const std::size_t index) {
		return *pattern.m_MultiplierPlatform.Get()->m_MultiplierControllers[index].Get();
	}
	/// Pattern 0's trigger makes pattern 2 after pattern 1; returns it.
	EndLevelPatternController& ReachFirstPattern() {
		// Needs BuildRunOut first, which has already made pattern 1.
		Train.Report(Patterns[0]->m_TriggerInstantiateNextPattern);
		return *Patterns[1]->m_NextPatternController.Get();
	}

	BrenkTests::FakeTrain Train;
	Mirrowick::Brenk::LevelManager* Levels = nullptr;
};
} // namespace

TEST_F(RunOutTriggers, APlainEndWinsAtOnceTheRunOutsEntryAndPathTriggersDoNot) {
	Train.Report(EndTrigger<Mirrowick::Brenk::MultiplierEndSettings>().m_WagonTrigger);
	Train.Report(EndTrigger<Mirrowick::Brenk::PathReBuilder>().m_WagonTrigger);
	EXPECT_EQ(States->GetState(), State::INGAME);
	// The plain end comes last: once the state is WIN, it could no longer show that the other two
	// triggers leave it alone.
	Train.Report(EndTrigger<Mirrowick::Brenk::EndLevel>().m_WagonTrigger);
	EXPECT_EQ(States->GetState(), State::WIN);
}

TEST_F(RunOutTriggers, TheRunOutsEntryTurnsTheCameraAndAFlaggedOneSetsTheTrainsEndCameraForThePlatform) {
	Engine::SceneObject& rig = Engine::SceneObject::Create("CameraRig");
	rig.SetActive(false);
	auto& camera = rig.AddComponent<Mirrowick::Brenk::CameraManager>();
	camera.m_CameraRoot = &Engine::SceneObject::Create("Root").transform();
	camera.m_CameraRootLevel = &Engine::SceneObject::Create("LevelPose").transform();
	camera.m_CameraRootEndLevel = &Engine::SceneObject::Create("EndPose").transform();
	// Only the end pose is moved. LevelPose stays at the origin, where the case without the flag
	// expects the root.
	camera.m_CameraRootEndLevel.Get()->SetLocalPosition({0.0f, 10.0f, -20.0f});
	rig.SetActive(true);
	BuildRunOut();
	const struct Case {
		bool Flag;
		Engine::Vector3 Root;
		std::vector<std::pair<bool, int>> EndCameras;
	} cases[] = {{true, {0.0f, 10.0f, -20.0f}, {{true, 3}}}, {false, Engine::Vector3::zero, {}}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Flag);
		// The fake keeps its records from case to case, so they are cleared for the exact
		// comparison below.
		Train.EndCameras.clear();
		// The root starts away from both poses, so either expected position takes a real move.
		camera.m_CameraRoot.Get()->SetLocalPosition({5.0f, 5.0f, 5.0f});
		auto& entry = EndTrigger<Mirrowick::Brenk::MultiplierEndSettings>([&](auto& settings) {
			settings.m_setMultiplierSettings = c.Flag;
			settings.m_MultiplierPlatform = Patterns[0]->m_MultiplierPlatform;
		});
		Train.Report(entry.m_WagonTrigger);
		// Gives the move time to finish; the position is then compared exactly.
		Loop->Step(60);
		EXPECT_EQ(camera.m_CameraRoot.Get()->localPosition(), c.Root);
		EXPECT_EQ(Train.EndCameras, c.EndCameras);
		EXPECT_EQ(States->GetState(), State::INGAME);
	}
}

TEST_F(RunOutTriggers, APathTriggerAppendsItsBuildersPathsToTheTrainAndWithoutABuilderNothing) {
	auto& builder =
	    Engine::SceneObject::Create("Builder").AddComponent<Quennel::Programming::ProceduralGeneration::LevelBuilder>();
	for (const char* name : {"A", "B"}) {
		builder.Paths().emplace_back(&Engine::SceneObject::Create(name).AddComponent<Tarvo::Bezier::BezierPath>());
	}
	// The trigger without a builder goes first, while an empty record still proves that it added
	// nothing.
	Train.Report(EndTrigger<Mirrowick::Brenk::PathReBuilder>().m_WagonTrigger);
	EXPECT_TRUE(Train.AddedPaths.empty());
	auto& rebuilder = EndTrigger<Mirrowick::Brenk::PathReBuilder>([&](auto& path) { path.m_LevelBuilder = &builder; });
	Train.Report(rebuilder.m_WagonTrigger);
	// One entry for each call: A and B arrive together as a single list, in the builder's order.
	ASSERT_EQ(Train.AddedPaths.size(), 1u);
	EXPECT_EQ(Train.AddedPaths[0], builder.Paths());
}

TEST_F(RunOutTriggers, TwoWagonsOnThreePairsAreConsumedOnTheFirstTwoAndTheLevelIsWonOneSecondLater) {
	BuildRunOut();
	Train.Wagons = 2;
	for (std::size_t i = 0; i < 2; ++i) {
		// Each report uses up one wagon, so the third pair is never needed.
		Train.Report(Pair(*Patterns[0], i).m_WagonTrigger);
	}
	ASSERT_EQ(Train.Ejections.size(), 2u);
	for (std::size_t i = 0; i < 2; ++i) {
		// Each ejection must name the two pads of the pair that was reached, in the order of the
		// reports.
		EXPECT_EQ(Train.Ejections[i].Right, Pair(*Patterns[0], i).m_MultiplierPartRight.Get());
		EXPECT_EQ(Train.Ejections[i].Left, Pair(*Patterns[0], i).m_MultiplierPartLeft.Get());
	}
	EXPECT_EQ(Train.Wagons, 0);
	// The win must come after step 45 and by step 55, a bracket round the one second of delay.
	Loop->Step(45);
	EXPECT_EQ(States->GetState(), State::INGAME);
	Loop->Step(10);
	EXPECT_EQ(States->GetState(), State::WIN);
}

TEST_F(RunOutTriggers, AClosedPadlockOpensForMoreWagonsThanPadPairsAndRecordsItsPattern) {
	const struct Case {
		int Wagons;
		bool Opened;
		int32_t Record;
	} cases[] = {{4, true, 2}, {3, false, 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Wagons);
		// Patterns 0 and 1 count as opened, so pattern 2 has the first closed padlock.
		Game->data()->m_lastOpenPadLock = 1;
		Patterns.clear();
		BuildRunOut();
		// A padlock that starts open does not listen for wagons.
		EXPECT_EQ(Train.Listeners(Lock(*Patterns[1]).m_WagonTrigger), 0u);
		LockBehavior& lock = Lock(ReachFirstPattern());
		Train.Wagons = c.Wagons;
		Train.Report(lock.m_WagonTrigger);
		// The pattern has three pad pairs: 4 wagons are more and open it, 3 are not. Opening
		// raises the record from 1 to 2, the pattern's index; otherwise it stays at 1.
		EXPECT_EQ(lock.m_PadLockAnimator.Get()->IsTriggerSet(LockBehavior::UNLOCK_TRIGGER), c.Opened);
		EXPECT_EQ(Game->data()->m_lastOpenPadLock, c.Record);
		Engine::Object::Destroy(&Manager->sceneObject());
		Loop->Step();
	}
}

TEST_F(RunOutTriggers, OnlyTheFirstPatternsTriggerCountsThePassengersAndEachMakesThePatternAfterItsSuccessor) {
	BuildRunOut();
	Train.Passengers = 17;
	EndLevelPatternController& third = ReachFirstPattern();
	EXPECT_EQ(Levels->StackingCount(), 17);
	EXPECT_EQ(third.m_LevelPatternIndex, 2);
	// A different number from before, so that a second count would show in the last check.
	Train.Passengers = 3;
	// Pattern 2 already follows pattern 1, so this trigger makes pattern 3 behind pattern 2.
	Train.Report(Patterns[1]->m_TriggerInstantiateNextPattern);
	ASSERT_NE(third.m_NextPatternController.Get(), nullptr);
	EXPECT_EQ(third.m_NextPatternController.Get()->m_LevelPatternIndex, 3);
	EXPECT_EQ(Levels->StackingCount(), 17);
}

TEST_F(RunOutTriggers, TheEffectsTriggerPlaysEveryListedEffect) {
	BuildRunOut();
	std::vector<Engine::ParticleSystem*> effects;
	for (const char* name : {"Sparks", "Confetti"}) {
		Engine::SceneObject& object = Engine::SceneObject::Create(name);
		// Inactive until playOnAwake is off, or the effect could start by itself and not by the
		// trigger.
		object.SetActive(false);
		effects.push_back(&object.AddComponent<Engine::ParticleSystem>());
		effects.back()->main().playOnAwake = false;
		object.SetActive(true);
		Patterns[0]->m_FXToPlay.emplace_back(effects.back());
	}
	// Rules out that the effect was already playing before the report.
	EXPECT_FALSE(effects[0]->isPlaying());
	Train.Report(Patterns[0]->m_FxTrigger);
	for (const Engine::ParticleSystem* effect : effects) {
		EXPECT_TRUE(effect->isPlaying());
	}
}
