/*
 * Checks that a frame stays consistent when objects are destroyed partway through it or when game
 * code throws. Phase hooks raise an event or count objects at chosen points of a step, which shows
 * who still listens or exists there. Listeners own their subscription tokens, so their destruction
 * is what silences them. The failure tests throw from scene builders, event handlers, template
 * factories, frame callbacks and copy hooks, then check the outcome and that later work goes on as
 * usual.
 */
#include "LifecycleLog.h"

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;
using ::testing::ElementsAre;

namespace {
/// Raises its event on request, as a level or a manager would.
class Announcer {
public:
	// Static, so listeners reach it without a reference to an instance, and any token still held
	// hears each raise.
	static inline Event<Announcer, int> OnAnnounce;
	static void Announce(const int value) { OnAnnounce.Raise(value); }
};

/// Hears the announcer through a token it owns, and can destroy another listener when it hears.
class Listener : public Behaviour {
public:
	std::vector<std::string>* Heard = nullptr;
	Behaviour* DestroyOnHearing = nullptr;
	bool Immediately = true;

protected:
	// Subscribes on waking, while Heard is filled in by MakeListener afterwards. Nothing may be
	// raised in between, as the handler uses Heard without a null check.
	void Awake() override {
		m_Token = Announcer::OnAnnounce.Subscribe([this](const int value) {
			Heard->push_back(name() + " " + std::to_string(value));
			if (DestroyOnHearing != nullptr) {
				// Cleared as it is read, so the next raise does not pass on a pointer to a
				// listener that is already destroyed.
				Behaviour* victim = std::exchange(DestroyOnHearing, nullptr);
				Immediately ? Object::DestroyImmediate(victim) : Object::Destroy(victim);
			}
		});
	}

private:
	// The handler captures this, so the subscription must not outlive the listener; holding the
	// token as a member ties the two together.
	Subscription m_Token;
};

Listener& MakeListener(const std::string& name, std::vector<std::string>& heard) {
	Listener& listener = SceneObject::Create(name).AddComponent<Listener>();
	listener.Heard = &heard;
	return listener;
}

class FrameFault : public ::testing::Test {
protected:
	void SetUp() override { Tests::Calls().clear(); }
	TestLoop m_Loop{0.02f};
};

TEST_F(FrameFault, ADestroyedSubscriberIsNotCalledAgainInThatFrame) {
	std::vector<std::string> heard;
	Listener& killer = MakeListener("killer", heard);
	Listener& victim = MakeListener("victim", heard);
	// The killer subscribed first, so it acts before the victim's turn in the same raise.
	killer.DestroyOnHearing = &victim;
	Announcer::Announce(1);
	Announcer::Announce(2);
	// Destroyed at once by the first handler of raise 1: not reached by it, nor by raise 2 of the same frame.
	EXPECT_THAT(heard, ElementsAre("killer 1", "killer 2"));

	heard.clear();
	Listener& lateVictim = MakeListener("late victim", heard);
	killer.DestroyOnHearing = &lateVictim;
	killer.Immediately = false;
	// Registered before the update hook but run after it, since the phase sets the order: 3 is
	// raised in the update, 4 in rendering.
	const Subscription afterDestroy = FrameLoop::AddPhaseHook(FramePhase::Render, [] { Announcer::Announce(4); });
	const Subscription update = FrameLoop::AddPhaseHook(FramePhase::Update, [] { Announcer::Announce(3); });
	m_Loop.Step();
	// Deferred: it still hears the rest of the update, but nothing raised after its destruction that frame.
	EXPECT_THAT(heard, ElementsAre("killer 3", "late victim 3", "killer 4"));
}

/// Keeps its tokens in a list, outside its own memory.
class ListListener : public Behaviour {
public:
	std::vector<std::string>* Heard = nullptr;

protected:
	void Awake() override {
		m_Tokens.push_back(Announcer::OnAnnounce.Subscribe(
		    [this](const int value) { Heard->push_back(name() + " " + std::to_string(value)); }));
	}

private:
	std::vector<Subscription> m_Tokens;
};

TEST_F(FrameFault, TokensHeldInAListEndWithTheDeferredDestruction) {
	std::vector<std::string> heard;
	ListListener& listener = SceneObject::Create("listed").AddComponent<ListListener>();
	listener.Heard = &heard;
	// Requested before the step, yet carried out only after the update phase: 4 is heard, and 5,
	// raised in rendering, is not.
	Object::Destroy(&listener);
	const Subscription render = FrameLoop::AddPhaseHook(FramePhase::Render, [] { Announcer::Announce(5); });
	const Subscription update = FrameLoop::AddPhaseHook(FramePhase::Update, [] { Announcer::Announce(4); });
	m_Loop.Step();
	EXPECT_THAT(heard, ElementsAre("listed 4"));
}

TEST_F(FrameFault, ALevelDestroyedAndRebuiltInOneCallDoesNotHearTheNewLevel) {
	std::vector<std::string> heard;
	Listener* level = &MakeListener("old level", heard);
	const auto rebuild = [&] {
		// The old listener's token ends here, before the new one subscribes, so 7 is heard once
		// and by the new level only.
		Object::DestroyImmediate(&level->sceneObject());
		level = &MakeListener("new level", heard);
		Announcer::Announce(7);
	};
	rebuild();
	EXPECT_THAT(heard, ElementsAre("new level 7"));
}

TEST_F(FrameFault, AnObjectDestroyedDuringTheFrameIsGoneBeforeRendering) {
	Tests::Recording& doomed = Tests::MakeRecording("doomed");
	Tests::MakeRecording("kept");
	m_Loop.Step();
	std::vector<std::size_t> drawn;
	const Subscription render = FrameLoop::AddPhaseHook(
	    FramePhase::Render, [&drawn] { drawn.push_back(Object::FindAllOfType<Tests::Recording>().size()); });
	const Subscription update = FrameLoop::AddPhaseHook(FramePhase::Update, [&doomed] {
		// A count of two means the doomed object still exists, so the captured reference may be
		// used.
		if (Object::FindAllOfType<Tests::Recording>().size() == 2) {
			Object::Destroy(&doomed.sceneObject());
		}
	});
	m_Loop.Step();
	// The deferred destruction falls between update and rendering, so the render hook counts one
	// recording instead of two.
	EXPECT_THAT(drawn, ElementsAre(1u));
	EXPECT_THAT(Tests::CallsOf("OnDestroy"), ElementsAre("doomed:OnDestroy"));
}

TEST_F(FrameFault, ObjectsDestroyedByEndOfFrameWorkGoBeforeTheNextFrame) {
	Tests::Recording& doomed = Tests::MakeRecording("doomed");
	m_Loop.Step();
	const Handle<Tests::Recording> handle(doomed);
	const Subscription endOfFrame =
	    FrameLoop::AddPhaseHook(FramePhase::EndOfFrame, [&handle] { Object::Destroy(handle.Get()); });
	m_Loop.Step();
	Tests::Calls().clear();
	// Requested in the last phase, the destruction has not happened when the step returns. The
	// next step carries it out before any Update, so the log stays empty.
	EXPECT_TRUE(handle);
	m_Loop.Step();
	EXPECT_FALSE(handle);
	EXPECT_THAT(Tests::CallsOf("Update"), ElementsAre());
}

TEST_F(FrameFault, AThrowingSceneBuilderOrLoadedHandlerIsLoggedAndTheLoopGoesOn) {
	SceneManager::RegisterScene("Broken", [] {
		// Stays in the scene although its builder throws right after; the updates counted at the
		// end come from it.
		Tests::MakeRecording("built before the throw");
		throw std::runtime_error("builder failed");
	});
	std::vector<std::string> loaded;
	// Subscribed ahead of the recording handler, so a recorded name proves that one handler's
	// exception does not keep the next from running.
	const Subscription thrower =
	    SceneManager::sceneLoaded.Subscribe([](Scene, LoadSceneMode) { throw std::runtime_error("handler failed"); });
	const Subscription listener = SceneManager::sceneLoaded.Subscribe(
	    [&loaded](const Scene scene, LoadSceneMode) { loaded.push_back(scene.name()); });
	const LogCapture log;
	SceneManager::LoadScene("Broken");
	m_Loop.Step(3);
	// The scene still counts as loaded after its builder failed: the event is raised for it once.
	EXPECT_THAT(loaded, ElementsAre("Broken"));
	EXPECT_EQ(log.Count(LogType::Exception, "[SceneManager] Building scene \"Broken\": builder failed"), 1);
	EXPECT_EQ(log.Count(LogType::Exception, "[SceneManager] sceneLoaded handler: handler failed"), 1);
	EXPECT_GE(Tests::CallsOf("Update").size(), 2u) << "later frames still run";
	EXPECT_FALSE(FrameLoop::IsInFrame());
}

TEST_F(FrameFault, AThrowingTemplateFactoryLeavesLaterInstancesPlacedAndActive) {
	Templates::Register("Broken", []() -> SceneObject& {
		Tests::MakeRecording("half built");
		throw std::runtime_error("factory failed");
	});
	Templates::Register("Sound", []() -> SceneObject& { return Tests::MakeRecording("sound").sceneObject(); });
	const LogCapture log;
	// The factory's exception is logged and turned into a null result, not passed to the caller.
	EXPECT_EQ(Object::Instantiate("Broken"), nullptr);
	SceneObject* sound = Object::Instantiate("Sound");
	ASSERT_NE(sound, nullptr);
	// Were the failed build's staging still open, this object would sit inactive under the staging
	// object instead of being an active root.
	EXPECT_TRUE(sound->activeInHierarchy());
	EXPECT_EQ(sound->transform().parent(), nullptr);
	EXPECT_EQ(log.Count(LogType::Exception, "[Templates] Building \"Broken\": factory failed"), 1);
	m_Loop.Step();
	// The half-built object never woke and is gone; the sound one lives as usual.
	EXPECT_THAT(Tests::CallsOf("Awake"), ElementsAre("sound:Awake"));
	EXPECT_EQ(Object::FindAllOfType<Tests::Recording>(true).size(), 1u);
}

/// Throws from the frame callback it is told to, as a component with a fault would.
class Faulty : public Behaviour {
public:
	std::string FailIn;

protected:
	void FixedUpdate() override { Fail("FixedUpdate"); }
	void Update() override { Fail("Update"); }
	void LateUpdate() override { Fail("LateUpdate"); }

private:
	void Fail(const std::string& phase) const {
		// Only the chosen callback throws. With FailIn set to "Update" the text is "Update
		// failed", which the expected log line repeats after the object's name.
		if (phase == FailIn) {
			throw std::runtime_error(phase + " failed");
		}
	}
};

TEST_F(FrameFault, AFrameCallbackThatThrowsIsLoggedWithItsObjectAndTheFrameGoesOn) {
	for (const std::string phase : {"FixedUpdate", "Update", "LateUpdate"}) {
		SCOPED_TRACE(phase);
		Faulty& faulty = SceneObject::Create("Wagon 3").AddComponent<Faulty>();
		faulty.FailIn = phase;
		// Created after the faulty object, so its recorded calls show that the exception does not
		// cut the phase short for those behind it.
		Tests::Recording& after = Tests::MakeRecording("after it");
		// This step fails as well but lies outside the capture. The two steps that follow give
		// exactly two log entries, so a callback that threw is called again in the next frame.
		m_Loop.Step();
		Tests::Calls().clear();
		const LogCapture log;
		m_Loop.Step(2);
		EXPECT_EQ(log.Count(LogType::Exception, "[Behaviour] " + phase + " of Wagon 3: " + phase + " failed"), 2);
		EXPECT_THAT(Tests::CallsOf("Update"), ElementsAre("after it:Update", "after it:Update"));
		EXPECT_THAT(Tests::CallsOf("LateUpdate"), ElementsAre("after it:LateUpdate", "after it:LateUpdate"));
		// Both objects go before the next round, whose exact lists would otherwise include this
		// round's calls.
		Object::DestroyImmediate(&faulty.sceneObject());
		Object::DestroyImmediate(&after.sceneObject());
	}
}

/// Its copy hook fails, as a component with a broken copy would.
class Uncopyable : public Component {
public:
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { throw std::runtime_error("cannot copy"); }
};

TEST_F(FrameFault, AThrowingCopyHookLeavesLaterObjectsOutsideTheStaging) {
	SceneObject& original = SceneObject::Create("original");
	original.AddComponent<Uncopyable>();
	// Unlike a failing template factory, a failing copy hook reaches the caller as an exception,
	// after the half-made copy has been discarded.
	EXPECT_THROW(Object::Instantiate(original), std::runtime_error);
	SceneObject& later = SceneObject::Create("later");
	// An active root shows that the failed copy closed its staging before the exception left
	// Instantiate.
	EXPECT_TRUE(later.activeInHierarchy());
	EXPECT_EQ(later.transform().parent(), nullptr);
}
} // namespace
