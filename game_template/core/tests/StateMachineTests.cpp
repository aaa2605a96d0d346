/*
 * Checks how a state manager announces state changes and how a game type holds its references. The
 * StateChanges tests subscribe listeners that append to a shared Calls list, so one comparison
 * covers the order of the calls, the state passed and the previous state visible at that moment.
 * The GameType test reads authored JSON, then calls Init twice and destroys the second pair to
 * show that the references are replaced and then read as null.
 */
#include "game_template/core/GameType.h"
#include "game_template/core/StateManager.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Quennel::GameTemplate::GameType;
using Quennel::GameTemplate::State;
using Quennel::GameTemplate::StateManager;

namespace {
// Both a component and a loader, which is what GameType needs in order to keep it.
class RecordingLoader : public Engine::Behaviour, public IUILoader {
public:
	void Load(State state) override { Loaded.push_back(state); }
	std::vector<State> Loaded;
};

// A loader that is not a component, for the case GameType refuses.
class PlainLoader final : public IUILoader {
public:
	void Load(State /*state*/) override {}
};

// What each listener saw: its name, the state it got and the previous state it read meanwhile.
struct Seen {
	std::string Who;
	State Got;
	State Previous;
	// Lets EXPECT_EQ compare whole vectors of calls.
	friend bool operator==(const Seen&, const Seen&) = default;
};

class StateChanges : public testing::Test {
protected:
	Engine::Testing::TestLoop Loop;
	StateManager& Manager = Engine::SceneObject::Create("States").AddComponent<StateManager>();
	std::vector<Seen> Calls;

	// The caller must keep the returned subscription, since destroying it removes the listener.
	// The name is captured by copy and so outlives the argument.
	Engine::Subscription Listen(const std::string& who) {
		return Manager.UpdateStateChange.Subscribe([this, who](const State state) {
			Calls.push_back({who, state, Manager.previousState});
		});
	}
};
} // namespace

TEST_F(StateChanges, EveryChangeRecordsThePreviousStateAndCallsTheListenersInOrder) {
	EXPECT_EQ(Manager.GetState(), State::MENU);
	EXPECT_EQ(Manager.previousState, State::MENU);
	const Engine::Subscription first = Listen("first");
	const Engine::Subscription second = Listen("second");
	// Changing to the current state still notifies: these two calls make the first four entries.
	Manager.ChangeState(State::MENU);
	Manager.ChangeState(State::MENU);
	Manager.ChangeState(State::SETTINGS);
	Manager.ChangeState(State::MENU);
	EXPECT_EQ(Calls, (std::vector<Seen>{{"first", State::MENU, State::MENU},
	                                    {"second", State::MENU, State::MENU},
	                                    {"first", State::MENU, State::MENU},
	                                    {"second", State::MENU, State::MENU},
	                                    {"first", State::SETTINGS, State::MENU},
	                                    {"second", State::SETTINGS, State::MENU},
	                                    {"first", State::MENU, State::SETTINGS},
	                                    {"second", State::MENU, State::SETTINGS}}));
	EXPECT_EQ(Manager.GetState(), State::MENU);
}

TEST_F(StateChanges, AListenerSubscribedTwiceIsCalledTwiceAndMayRemoveItselfMidRaise) {
	const Engine::Subscription twice = Listen("twice");
	const Engine::Subscription again = Listen("twice");
	// Declared before the lambda that captures it, so that the listener can drop its own
	// subscription while it runs.
	std::optional<Engine::Subscription> once;
	once = Manager.UpdateStateChange.Subscribe([&](const State state) {
		Calls.push_back({"once", state, Manager.previousState});
		// Comes last in the listener, after its captures have been used, because it removes the
		// listener that is running. "last" is still called in the same raise, and "once" is
		// missing from the next one.
		once.reset();
	});
	const Engine::Subscription last = Listen("last");
	Manager.ChangeState(State::INGAME);
	Manager.ChangeState(State::WIN);
	EXPECT_EQ(Calls, (std::vector<Seen>{{"twice", State::INGAME, State::MENU},
	                                    {"twice", State::INGAME, State::MENU},
	                                    {"once", State::INGAME, State::MENU},
	                                    {"last", State::INGAME, State::MENU},
	                                    {"twice", State::WIN, State::INGAME},
	                                    {"twice", State::WIN, State::INGAME},
	                                    {"last", State::WIN, State::INGAME}}));
}

TEST_F(StateChanges, AListenerMayChangeTheStateAgainInANestedNotice) {
	Engine::Subscription redirect = Manager.UpdateStateChange.Subscribe([&](const State state) {
		// The condition ends the recursion: the nested notice carries MENU, which this listener
		// ignores.
		if (state == State::LOSE) {
			Manager.ChangeState(State::MENU);
		}
	});
	const Engine::Subscription after = Listen("after");
	// LOSE reaches redirect first, which changes to MENU, so "after" hears MENU with LOSE as the
	// previous state. Then the outer notice goes on and "after" gets LOSE, although the current
	// state is already MENU. A listener's argument can thus be older than GetState().
	Manager.ChangeState(State::LOSE);
	EXPECT_EQ(Calls, (std::vector<Seen>{{"after", State::MENU, State::LOSE}, {"after", State::LOSE, State::LOSE}}))
	    << "the nested notice reaches the later listener first";
	EXPECT_EQ(Manager.GetState(), State::MENU);
}

TEST(GameType, ReadsItsAuthoredFieldsAndEachInitReplacesBothReferences) {
	Engine::Testing::TestLoop loop;
	GameType gameType;
	GameType::FromJson(Engine::Json::Parse(R"({"m_name": "Brenk", "availableState": [
		{"state": 0, "template": "Menu"}, {"state": "x"}, {"state": 6, "template": "Settings"}]})")
	                       .value(),
	                   gameType);
	EXPECT_EQ(gameType.m_name, "Brenk");
	// The entry whose state is the text "x" is dropped, so the third authored entry, state 6, ends
	// up at index 1. ASSERT stops the test before a missing element is indexed.
	ASSERT_EQ(gameType.availableState.size(), 2u);
	EXPECT_EQ(gameType.availableState[1].state, State::SETTINGS);
	EXPECT_EQ(gameType.availableState[1].templateName, "Settings");

	EXPECT_EQ(gameType.GetStateManager(), nullptr);
	EXPECT_EQ(gameType.GetInterfaceManager(), nullptr);
	Engine::SceneObject& first = Engine::SceneObject::Create("First");
	StateManager& firstStates = first.AddComponent<StateManager>();
	RecordingLoader& firstLoader = first.AddComponent<RecordingLoader>();
	gameType.Init(&firstStates, &firstLoader);
	EXPECT_EQ(gameType.GetStateManager(), &firstStates);
	EXPECT_EQ(gameType.GetInterfaceManager(), &firstLoader);
	EXPECT_TRUE(firstLoader.Loaded.empty()) << "Init calls nothing";

	Engine::SceneObject& second = Engine::SceneObject::Create("Second");
	StateManager& secondStates = second.AddComponent<StateManager>();
	RecordingLoader& secondLoader = second.AddComponent<RecordingLoader>();
	gameType.Init(&secondStates, &secondLoader);
	EXPECT_EQ(gameType.GetStateManager(), &secondStates);
	EXPECT_EQ(gameType.GetInterfaceManager(), &secondLoader);
	// Init only stores the references and does not subscribe to the state changes.
	EXPECT_EQ(secondStates.UpdateStateChange.SubscriberCount(), 0u);

	// Destroys at once, without a loop step. The game type then answers null instead of a dangling
	// pointer.
	Engine::Object::DestroyImmediate(&second);
	EXPECT_EQ(gameType.GetStateManager(), nullptr);
	EXPECT_EQ(gameType.GetInterfaceManager(), nullptr);
	PlainLoader notAComponent;
	Engine::Testing::LogCapture log;
	// The first state manager is still alive, so only the loader is refused: it reads as null,
	// with one error naming the game type.
	gameType.Init(&firstStates, &notAComponent);
	EXPECT_EQ(gameType.GetInterfaceManager(), nullptr);
	EXPECT_EQ(
	    log.Count(Engine::LogType::Error, "[GameType] Brenk: the screen manager is not a component and cannot be kept"),
	    1);
}
