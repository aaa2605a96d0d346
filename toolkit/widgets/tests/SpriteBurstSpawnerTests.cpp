/*
 * Checks that a spawner bursts sprites out, flies them to a destination, and hands over a value in
 * shares as they land. Each landing raises an event with its share, and a second event follows
 * when no sprite is left in flight. The fixture records shares and the frame of that second event,
 * so tests can count frames from spawn to landing. Sprites come from a pool on the spawner's own
 * object, and deactivating that object cuts their flights short.
 */
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;

// Frames of 0.1 s; bursts of 0.2 s and flights of 0.5 s, the same for every sprite, so sprites land in spawn order
// seven frames after their spawn.
class SpriteBurstTest : public ::testing::Test {
protected:
	SpriteBurstTest() {
		// Past the first frame, so a routine started between frames resumes in the next step.
		m_Loop.Step();
		SceneObject& object = SceneObject::Create("Spawner");
		// Kept inactive until the fields are set, so that the spawner first becomes active with
		// its sprite, count and destination in place.
		object.SetActive(false);
		m_Spawner = &object.AddComponent<SpriteBurstSpawner>();
		m_Spawner->m_PooledObject = &m_Coin;
		m_Spawner->m_InitialCount = 10;
		m_Spawner->m_DestinationTransform = &m_Wallet;
		m_Spawner->m_TravelDurationMin = 0.5f;
		m_Spawner->m_TravelDurationMax = 0.5f;
		m_Spawner->m_ReachSoundEvent = -1;
		object.SetActive(true);
		m_Wallet.SetPosition({300.0f, 600.0f, 0.0f});
		m_Reached =
		    m_Spawner->OnSpriteReachedDestination.Subscribe([this](const double share) { m_Shares.push_back(share); });
		m_AllReached =
		    m_Spawner->OnAllSpritesReachedDestination.Subscribe([this] { m_AllFrames.push_back(m_Loop.Frame()); });
	}

	Engine::Testing::TestLoop m_Loop{0.1f};
	SceneObject& m_Coin = SceneObject::Create("Coin");
	Engine::Transform& m_Wallet = SceneObject::Create("Wallet").transform();
	SpriteBurstSpawner* m_Spawner = nullptr;
	std::vector<double> m_Shares;
	std::vector<int> m_AllFrames;
	Engine::Subscription m_Reached;
	Engine::Subscription m_AllReached;
};

TEST_F(SpriteBurstTest, TheValueIsSplitOverTheSpritesAndArrivesInSpawnOrder) {
	const struct Case {
		double Value;
		int Sprites;
		// The shares are the steps between running totals rounded down, and the last sprite takes
		// the rest. For 10 over 3 the totals are 3, 6 and 10, giving 3, 3, 4; for 2 over 5 they
		// are 0, 0, 1, 1, 2.
		std::vector<double> Shares;
	} cases[] = {
	    {10.0, 3, {3, 3, 4}},
	    {2.0, 5, {0, 0, 1, 0, 1}},
	    {7.5, 1, {7.5}},
	    {125.0, 10, {12, 13, 12, 13, 12, 13, 12, 13, 12, 13}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Value);
		m_Shares.clear();
		m_AllFrames.clear();
		m_Spawner->Spawn(c.Sprites, c.Value, Engine::Vector3{100.0f, 100.0f, 0.0f});
		m_Loop.Step(6);
		EXPECT_TRUE(m_Shares.empty()) << "still in flight";
		m_Loop.Step();
		EXPECT_EQ(m_Shares, c.Shares);
		EXPECT_EQ(m_AllFrames.size(), 1u);
		EXPECT_EQ(m_Spawner->RemainingSprites(), 0);
	}
}

TEST_F(SpriteBurstTest, ASecondBurstKeepsTheAllArrivedEventForTheLastSpriteInFlight) {
	m_Spawner->Spawn(3, 3.0);
	m_Loop.Step(2);
	m_Spawner->Spawn(2, 2.0);
	// This reaches frame 8, seven after the first spawn, while the two later sprites are still
	// flying and hold back the final event.
	m_Loop.Step(5);
	EXPECT_EQ(m_Shares.size(), 3u) << "the first burst landed";
	EXPECT_TRUE(m_AllFrames.empty());
	m_Loop.Step(2);
	EXPECT_EQ(m_Shares.size(), 5u);
	EXPECT_EQ(m_AllFrames, std::vector<int>{10}) << "seven frames after the second spawn, made after frame 3";

	// With no sprite to carry it, the value of 50 is not reported at all.
	m_Spawner->Spawn(0, 50.0);
	m_Loop.Step(10);
	EXPECT_EQ(m_AllFrames.size(), 1u) << "no sprite, no event";
	EXPECT_EQ(m_Spawner->RemainingSprites(), 0);
}

TEST_F(SpriteBurstTest, FlightsCutByDeactivationGiveTheirSpritesBackAndLeaveTheCount) {
	m_Spawner->Spawn(4, 4.0);
	m_Loop.Step(3);
	m_Spawner->sceneObject().SetActive(false);
	// The pool sits on the inactive object and can still be asked how many sprites are out.
	const Pooling::ObjectPool& pool = *m_Spawner->sceneObject().GetComponent<Pooling::ObjectPool>();
	EXPECT_EQ(pool.BusyCount(), 0);
	EXPECT_EQ(m_Spawner->RemainingSprites(), 0);
	m_Spawner->sceneObject().SetActive(true);
	m_Spawner->Spawn(2, 2.0);
	m_Loop.Step(7);
	// Just the new burst reports. The shares of the four sprites cut off in flight are dropped,
	// not paid out later.
	EXPECT_EQ(m_Shares, (std::vector<double>{1, 1}));
	EXPECT_EQ(m_AllFrames.size(), 1u);
}

TEST_F(SpriteBurstTest, SpritesFollowAMovingDestinationAndLandOnIt) {
	// With both radii at zero the sprite stays at its start during the burst, so its position
	// depends on the flight alone.
	m_Spawner->m_BurstRadiusMin = 0.0f;
	m_Spawner->m_BurstRadiusMax = 0.0f;
	m_Spawner->Spawn(1, 1.0, Engine::Vector3{0.0f, 0.0f, 5.0f});
	// A single sprite is out, so the active one of the first two children is the one to follow.
	const Engine::Transform& coin = m_Spawner->transform().GetChild(0)->sceneObject().activeSelf()
	                                    ? *m_Spawner->transform().GetChild(0)
	                                    : *m_Spawner->transform().GetChild(1);
	m_Loop.Step(3);
	// Moved 0.1 s into the flight. The expected positions use the new place alone, so the path is
	// worked out anew from the start point.
	m_Wallet.SetPosition({-200.0f, 50.0f, 0.0f});
	m_Loop.Step(3);
	// At t = 0.8 of the flight the eased progress is 3(0.8)^2 - 2(0.8)^3 = 0.896 towards the moved wallet.
	EXPECT_NEAR(coin.position().x, -200.0f * 0.896f, 0.5f);
	EXPECT_NEAR(coin.position().y, 50.0f * 0.896f, 0.5f);
	// The sprite started at z = 5. Easing the depth as well would leave 5 x 0.104 = 0.52 here, so
	// z must be flattened apart from the flight.
	EXPECT_EQ(coin.position().z, 0.0f);
}
} // namespace
} // namespace Tarvo::Widgets
