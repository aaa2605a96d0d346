/*
 * Checks how the patterns of a run-out follow on from each other: the numbers on their pads, their
 * places and whether their padlocks start open. BuildRunOut leaves two patterns, and asking the
 * first for its next one makes the third. The padlocks depend on the highest opened pattern in the
 * game's data, which the tests set directly or through the cheat.
 */
#include "RunOutWorld.h"

#include "engine/testing/LogCapture.h"

#include <string>
#include <vector>

using BrenkTests::RunOutWorld;
using Engine::LogType;

TEST_F(RunOutWorld, PadsAreNumberedAlongTheRunOutAndThePatternMadeAheadContinuesTheCount) {
	BuildRunOut();
	// Both pads of a pair carry the same number, 1 + 0.5 x n, where n counts pairs from 0 across
	// patterns: the last pair of the second pattern is n = 5, so x3.5.
	EXPECT_EQ(Labels(*Patterns[0]), (std::vector<std::string>{"x1", "x1", "x1.5", "x1.5", "x2", "x2"}));
	EXPECT_EQ(Labels(*Patterns[1]), (std::vector<std::string>{"x2.5", "x2.5", "x3", "x3", "x3.5", "x3.5"}));
	EXPECT_FLOAT_EQ(
	    Patterns[1]->m_MultiplierPlatform.Get()->m_MultiplierControllers[2].Get()->m_MultiplierPartLeft.Get()->Value(),
	    3.5f);
	// Counts pairs, not pads: 2 patterns x 3 pairs.
	EXPECT_EQ(Manager->m_MultiplierInstantiated, 6);
	// Each pattern is a looping of 24 and a container of 32: the second starts where the first ends.
	EXPECT_EQ(Patterns[1]->transform().localPosition(), (Engine::Vector3{0.0f, 0.0f, 56.0f}));

	// Pattern 1 is already there, so the new pattern becomes its successor and not pattern 0's.
	Patterns[0]->InstantiateNextPattern();
	EndLevelPatternController* third = Patterns[1]->m_NextPatternController.Get();
	ASSERT_NE(third, nullptr);
	EXPECT_EQ(third->m_LevelPatternIndex, 2);
	EXPECT_EQ(Labels(*third), (std::vector<std::string>{"x4", "x4", "x4.5", "x4.5", "x5", "x5"}));
	EXPECT_EQ(third->transform().localPosition(), (Engine::Vector3{0.0f, 0.0f, 112.0f}));
	EXPECT_EQ(third->transform().parent(), Patterns[0]->transform().parent());
}

TEST_F(RunOutWorld, PadlocksUpToTheHighestOpenedPatternStartOpenAndTheOthersClosed) {
	const struct Case {
		int32_t LastOpen;
		std::vector<std::string> States;
	} cases[] = {
	    {-1, {"closed", "closed", "closed"}},
	    {0, {"open", "closed", "closed"}},
	    {1, {"open", "open", "closed"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.LastOpen);
		Game->data()->m_lastOpenPadLock = c.LastOpen;
		// The patterns of the case before are destroyed, so their pointers are dropped before the
		// next build.
		Patterns.clear();
		BuildRunOut();
		Patterns[0]->InstantiateNextPattern();
		Patterns.push_back(Patterns[1]->m_NextPatternController.Get());
		std::vector<std::string> states;
		for (const EndLevelPatternController* pattern : Patterns) {
			states.push_back(LockState(*pattern));
		}
		EXPECT_EQ(states, c.States);
		Engine::Object::Destroy(&Manager->sceneObject());
		// Destroy takes effect at the end of a frame; the step completes it before the next case
		// builds.
		Loop->Step();
	}
}

TEST_F(RunOutWorld, TheCheatSetsTheHighestOpenedPatternAndNumbersThePadsAgainFromZero) {
	BuildRunOut();
	// The cheat takes a number of patterns and the data keeps the index of the last one: 2 is
	// stored as 1, and 0 as -1 for none.
	Mirrowick::Brenk::EndLevelPatternManager::SetLastLoopingUnlocked(2);
	// The replaced models go at the end of the frame.
	Loop->Step();
	EXPECT_EQ(Game->data()->m_lastOpenPadLock, 1);
	// Still 6 and not 12: the count began again with the new pads.
	EXPECT_EQ(Manager->m_MultiplierInstantiated, 6);
	EXPECT_EQ(Labels(*Patterns[1]), (std::vector<std::string>{"x2.5", "x2.5", "x3", "x3", "x3.5", "x3.5"}));
	EXPECT_EQ(LockState(*Patterns[1]), "open");
	Mirrowick::Brenk::EndLevelPatternManager::SetLastLoopingUnlocked(0);
	EXPECT_EQ(Game->data()->m_lastOpenPadLock, -1);
}
