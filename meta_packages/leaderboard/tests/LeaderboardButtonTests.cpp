/*
 * Checks that the leaderboard button's root is hidden below its level and looked at again only
 * when the game enters the menu.
 */
#include "meta_packages/leaderboard/LeaderboardButton.h"

#include "meta_packages/template_core/BaseGameManager.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {
using Tarvo::Templates::Core::State;

// Without a level counter the player stands at level 0.
TEST(LeaderboardButton, ShownFromItsLevelCheckedAgainOnEveryReturnToTheMenu) {
	Engine::Testing::TestLoop loop;
	Tarvo::Templates::Core::BaseGameManager& game =
	    Engine::SceneObject::Create("Game").AddComponent<Tarvo::Templates::Core::BaseGameManager>();
	Engine::SceneObject& root = Engine::SceneObject::Create("ButtonRoot");
	Engine::SceneObject& object = Engine::SceneObject::Create("Button");
	// Kept inactive until root and level are set, so that the button starts with both in place.
	object.SetActive(false);
	Tarvo::Leaderboard::LeaderboardButton& button = object.AddComponent<Tarvo::Leaderboard::LeaderboardButton>();
	button.m_Root = root;
	button.m_LevelBeforeToShow = 1;
	object.SetActive(true);
	EXPECT_FALSE(root.activeSelf());

	// Level 0 now meets the limit, yet entering the shop must not show the root; only the menu
	// does.
	button.m_LevelBeforeToShow = 0;
	game.ChangeState(State::SHOP);
	EXPECT_FALSE(root.activeSelf());
	game.ChangeState(State::MENU);
	EXPECT_TRUE(root.activeSelf());
}
} // namespace
