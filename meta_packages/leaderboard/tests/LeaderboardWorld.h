/*
 * Test fixture that builds a leaderboard scene in code: an arrow object, the controller and two
 * row templates, one carrying a TestPlayer. The constructor only prepares templates; a test then
 * calls Build, which puts the rank and score on the player template, has the controller make its
 * list, places the rows and runs one frame. After that Player, Rival and Height read the result
 * back through the controller's own tiles, so a test checks what the controller made of the
 * templates.
 */
#pragma once

#include "meta_packages/leaderboard/ILeaderboard.h"
#include "meta_packages/leaderboard/LeaderboardArrow.h"
#include "meta_packages/leaderboard/LeaderboardController.h"
#include "meta_packages/leaderboard/TileDisplayer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/random/SharedRandom.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace LeaderboardTests {
/// The player's data kept in the component: ComputeScore adds m_AddScore.
class TestPlayer final : public Engine::Behaviour, public Tarvo::Leaderboard::ILeaderboard {
public:
	int GetScore() override { return m_Score; }
	// Not a plain read: each call adds again and returns the new total. From 10 with m_AddScore 5,
	// two calls give 15, then 20.
	int ComputeScore() override { return m_Score += m_AddScore; }
	int GetRank() override { return m_Rank; }
	void SetRank(const int rank) override { m_Rank = rank; }
	int GetLastRankUpSession() override { return m_RankUp; }
	void SetLastRankUpSession(const int rankUp) override { m_RankUp = rankUp; }
	void OnConnectLoseRank() override { ++m_Connections; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	int m_Score = 0;
	int m_AddScore = 0;
	int m_Rank = 0;
	int m_RankUp = 0;
	int m_Connections = 0;
};

/// A leaderboard with the defaults: row templates with a rank label and a visible part, the arrows, the rows'
/// parent and the lift parent at the same place.
class LeaderboardWorld : public testing::Test {
protected:
	LeaderboardWorld() {
		// Seeded before anything else is made, so draws from the shared generator start from the
		// same state in each test.
		Engine::SharedRandom::SetSeed(7);
		Engine::SceneObject& arrows = Engine::SceneObject::Create("Arrows");
		// Inactive while the component is added and filled, so the object becomes active only once
		// the three names are set.
		arrows.SetActive(false);
		Tarvo::Leaderboard::LeaderboardArrow& arrow = arrows.AddComponent<Tarvo::Leaderboard::LeaderboardArrow>();
		arrow.m_UpArrow = "Up";
		arrow.m_NullArrow = "Null";
		arrow.m_DownArrow = "Down";
		arrows.SetActive(true);
		m_Controller =
		    &Engine::SceneObject::Create("Leaderboard").AddComponent<Tarvo::Leaderboard::LeaderboardController>();
		m_Controller->m_TilesParent = Engine::SceneObject::Create("Tiles").transform();
		m_Controller->m_PlayerTileTempParent = Engine::SceneObject::Create("Lifted").transform();
		m_Controller->m_Flags = {"FlagA", "FlagB"};
		m_Controller->m_TileTemplate = Row("Rival");
		Tarvo::Leaderboard::TileDisplayer& player = Row("Player");
		// Goes on the same object as the TileDisplayer, because Player() looks for it on the
		// tile's own object.
		m_PlayerTemplate = &player.sceneObject().AddComponent<TestPlayer>();
		m_Controller->m_TilePlayer = player;
	}

	/// Builds the list for a player of rank and score, lays it out as the rows' layout does (parent's pivot at its
	/// bottom, 100 a row) and runs a frame.
	void Build(const int rank, const int score) {
		// Only rank and score are overwritten; an m_AddScore or m_RankUp set on the template
		// beforehand is kept. Both writes must precede Initialization, which starts the list.
		m_PlayerTemplate->m_Rank = rank;
		m_PlayerTemplate->m_Score = score;
		m_Controller->Initialization();
		const Engine::Transform& parent = *m_Controller->m_TilesParent.Get();
		for (int i = 0; i < parent.childCount(); ++i) {
			// The first child lands on top: with three rows the heights are 250, 150 and 50.
			parent.GetChild(i)->SetLocalPosition(
			    {0, 50.0f + 100.0f * static_cast<float>(parent.childCount() - 1 - i), 0});
		}
		m_Loop.Step();
	}

	// Reads the component on the controller's player tile, not m_PlayerTemplate. Neither pointer
	// is checked, so call it only once Build has run.
	[[nodiscard]] TestPlayer& Player() const {
		return *m_Controller->PlayerTile()->sceneObject().GetComponent<TestPlayer>();
	}
	/// The rival of that rank now; null when none.
	[[nodiscard]] Tarvo::Leaderboard::TileDisplayer* Rival(const int rank) const {
		// The first match in pool order wins, and each handle in the pool is expected to be live.
		for (const Engine::Handle<Tarvo::Leaderboard::TileDisplayer>& tile : m_Controller->TilePool()) {
			if (tile.Get()->RankPosition() == rank) {
				return tile.Get();
			}
		}
		return nullptr;
	}
	[[nodiscard]] static float Height(const Tarvo::Leaderboard::TileDisplayer& tile) {
		return tile.transform().localPosition().y;
	}

	// Declared first, so the loop is constructed before the constructor body creates any scene
	// object.
	Engine::Testing::TestLoop m_Loop;
	Tarvo::Leaderboard::LeaderboardController* m_Controller = nullptr;
	TestPlayer* m_PlayerTemplate = nullptr;

private:
	static Engine::SceneObject& Child(Engine::SceneObject& parent, const char* name) {
		Engine::SceneObject& child = Engine::SceneObject::Create(name);
		child.transform().SetParent(&parent.transform(), false);
		return child;
	}
	// Labels and arrow hang under the visible part rather than the row itself, so moving or hiding
	// that part takes them along while the row keeps its place.
	static Tarvo::Leaderboard::TileDisplayer& Row(const char* name) {
		Engine::SceneObject& row = Engine::SceneObject::Create(name);
		Engine::SceneObject& visual = Engine::SceneObject::Create("Visual");
		visual.transform().SetParent(&row.transform(), false);
		Tarvo::Leaderboard::TileDisplayer& tile = row.AddComponent<Tarvo::Leaderboard::TileDisplayer>();
		tile.m_Visual = visual;
		tile.m_RankText = Child(visual, "Rank").AddComponent<Engine::Text>();
		tile.m_ScoreText = Child(visual, "Score").AddComponent<Engine::Text>();
		tile.m_Pseudonym = Child(visual, "Name").AddComponent<Engine::Text>();
		tile.m_ClimbArrow = Child(visual, "Arrow").AddComponent<Engine::Image>();
		return tile;
	}
};
} // namespace LeaderboardTests
