/*
 * Checks that an interface manager initialises an inactive canvas below it, passes each state
 * change to Load, and stops once destroyed. InterfaceManager records the states in s_Loaded.
 */
#include "meta_packages/template_core/BaseGameManager.h"
#include "meta_packages/template_core/BaseInterfaceManager.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

using Tarvo::Templates::Core::BaseCanvas;
using Tarvo::Templates::Core::BaseGameManager;
using Tarvo::Templates::Core::BaseInterfaceManager;
using Tarvo::Templates::Core::State;

namespace {
std::vector<State> s_Loaded;

class InterfaceManager final : public BaseInterfaceManager {
public:
	void Load(const State state) override { s_Loaded.push_back(state); }
};
} // namespace

TEST(InterfaceManager, InitialisesEveryCanvasBelowItAndLoadsEachStateUntilDestroyed) {
	Engine::Testing::TestLoop loop;
	s_Loaded.clear();
	BaseGameManager& states = Engine::SceneObject::Create("Game").AddComponent<BaseGameManager>();
	Engine::SceneObject& ui = Engine::SceneObject::Create("UI");
	// Kept inactive while the hierarchy is built, so the manager starts only at SetActive(true),
	// when the canvas is already below it.
	ui.SetActive(false);
	Engine::SceneObject& hidden = Engine::SceneObject::Create("CNV_SHOP");
	hidden.transform().SetParent(&ui.transform());
	hidden.SetActive(false);
	Engine::Canvas& canvas = hidden.AddComponent<Engine::Canvas>();
	hidden.AddComponent<BaseCanvas>();
	ui.AddComponent<InterfaceManager>();
	ui.SetActive(true);
	EXPECT_TRUE(hidden.activeSelf()) << "an inactive canvas is initialised too";
	EXPECT_FALSE(canvas.enabled());

	states.ChangeState(State::SHOP);
	// Changing to the current state still counts as a change: Load runs twice, and the previous
	// state is SHOP as well.
	states.ChangeState(State::SHOP);
	EXPECT_EQ(s_Loaded, (std::vector<State>{State::SHOP, State::SHOP}));
	EXPECT_EQ(states.PreviousState(), State::SHOP);
	Engine::Object::DestroyImmediate(&ui);
	// With the manager gone this change must not reach Load, so the count stays at 2.
	states.InMenu();
	EXPECT_EQ(s_Loaded.size(), 2u);
}
