/*
 * Checks how a canvas shows and hides as a timed sequence: the input lock it holds, when the
 * canvas turns on or off, and the messages its children get. Each scene pairs an interface manager
 * host with a canvas slowed to 0.1 s, so a test can look in the middle of a sequence and again
 * after it. The later tests cut a sequence short by removing or deactivating the host or the
 * canvas and check that the lock is freed.
 */
#include "meta_packages/template_core/BaseCanvas.h"
#include "meta_packages/template_core/CoreInterfaceManager.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/NamedMessages.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Tarvo::Controls::ControlManager;
using Tarvo::Templates::Core::BaseCanvas;
using Tarvo::Templates::Core::CoreInterfaceManager;

namespace {
// Shows and hides over a tenth of a second, so a sequence can be watched while it runs.
class SlowCanvas final : public BaseCanvas {
protected:
	// The loop steps 0.02 s at a time, so Step(2) lands at 0.04 s, inside the sequence, and
	// Step(10) at 0.2 s, well past its end.
	Engine::Routine _Show() override { co_await Engine::Wait::Seconds(0.1f); }
	Engine::Routine _Hide() override { co_await Engine::Wait::Seconds(0.1f); }
};

class MessageLog final : public Engine::Behaviour, public Engine::INamedMessageReceiver {
public:
	std::vector<std::string> Messages;
	void ReceiveMessage(const std::string_view message) override { Messages.emplace_back(message); }
};

// An interface manager host and one slow canvas whose child logs the messages it receives.
struct CanvasScene {
	CanvasScene() {
		Host = &Engine::SceneObject::Create("UI");
		Host->AddComponent<CoreInterfaceManager>();
		Engine::SceneObject& object = Engine::SceneObject::Create("CNV_MENU");
		object.AddComponent<Engine::Canvas>();
		Engine::SceneObject& child = Engine::SceneObject::Create("Label");
		child.transform().SetParent(&object.transform());
		Log = &child.AddComponent<MessageLog>();
		Canvas = &object.AddComponent<SlowCanvas>();
	}

	[[nodiscard]] bool CanvasOn() const { return Canvas->sceneObject().GetComponent<Engine::Canvas>()->enabled(); }
	// Brings the canvas to the shown state and clears the log, so the OnShow of this preparation
	// doesn't count in the case that follows.
	void Shown() {
		Canvas->Show();
		Loop.Step(10);
		Log->Messages.clear();
	}

	Engine::Testing::TestLoop Loop;
	Engine::SceneObject* Host = nullptr;
	SlowCanvas* Canvas = nullptr;
	MessageLog* Log = nullptr;
};

class CanvasWorld : public testing::Test, public CanvasScene {};
} // namespace

TEST_F(CanvasWorld, AnInitialisedCanvasIsHiddenOnAnActiveObject) {
	EXPECT_FALSE(CanvasOn());
	EXPECT_TRUE(Canvas->sceneObject().activeSelf());
	EXPECT_FALSE(ControlManager::Instance().Locked());
}

TEST(CanvasSequences, LockTheInputShowOrHideAndBroadcastOnlyWhenAsked) {
	// LockedDuring is also the expected SequenceInProgress, since a running sequence and the lock
	// go together. OnDuring is true for a hide because the canvas turns off only when the hide
	// ends.
	const struct Case {
		const char* Name;
		bool StartShown;
		bool Broadcast;
		std::function<void(BaseCanvas&)> Act;
		bool LockedDuring;
		bool OnDuring;
		bool OnAfter;
		std::vector<std::string> Messages;
	} cases[] = {
	    {"show", false, true, [](BaseCanvas& c) { c.Show(); }, true, true, true, {"OnShow"}},
	    {"show without broadcast", false, false, [](BaseCanvas& c) { c.Show(); }, true, true, true, {}},
	    {"hide", true, true, [](BaseCanvas& c) { c.Hide(); }, true, true, false, {"OnHide"}},
	    {"hide during show",
	     false,
	     true,
	     [](BaseCanvas& c) {
		     c.Show();
		     // Ignored, as the show is still running: the canvas ends up on and OnShow is the only
		     // message.
		     c.Hide();
	     },
	     true,
	     true,
	     true,
	     {"OnShow"}},
	    {"show when shown", true, true, [](BaseCanvas& c) { c.Show(); }, false, true, true, {}},
	    {"hide when hidden", false, true, [](BaseCanvas& c) { c.Hide(); }, false, false, false, {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Each case gets its own loop and scene, so no lock or message carries over.
		CanvasScene world;
		world.Canvas->m_BroadcastMessages = c.Broadcast;
		if (c.StartShown) {
			world.Shown();
		}
		c.Act(*world.Canvas);
		world.Loop.Step(2);
		EXPECT_EQ(ControlManager::Instance().Locked(), c.LockedDuring);
		EXPECT_EQ(world.CanvasOn(), c.OnDuring);
		EXPECT_EQ(world.Canvas->SequenceInProgress(), c.LockedDuring);
		world.Loop.Step(10);
		EXPECT_FALSE(ControlManager::Instance().Locked());
		EXPECT_FALSE(world.Canvas->SequenceInProgress());
		EXPECT_EQ(world.CanvasOn(), c.OnAfter);
		EXPECT_EQ(world.Log->Messages, c.Messages);
	}
}

TEST_F(CanvasWorld, ASequenceEndedByItsHostOrItsCanvasFreesTheLock) {
	Canvas->Show();
	Loop.Step(2);
	ASSERT_TRUE(ControlManager::Instance().Locked());
	// The canvas survives its host, yet its sequence must end and give the lock back.
	Engine::Object::DestroyImmediate(Host);
	EXPECT_FALSE(ControlManager::Instance().Locked());
	EXPECT_FALSE(Canvas->SequenceInProgress());

	// The first manager went with its host, so the hide needs a new one.
	Engine::SceneObject::Create("UI 2").AddComponent<CoreInterfaceManager>();
	Canvas->Hide();
	Loop.Step(2);
	ASSERT_TRUE(ControlManager::Instance().Locked());
	Engine::Object::DestroyImmediate(&Canvas->sceneObject());
	EXPECT_FALSE(ControlManager::Instance().Locked());
	// Runs past the moment the hide would have ended, now that its canvas is gone.
	Loop.Step(10);
}

TEST_F(CanvasWorld, ADeactivatedHostEndsTheSequenceAndTheCanvasCanShowAgain) {
	Canvas->Show();
	Loop.Step(2);
	// Deactivating is enough to end the sequence, 0.04 s into the show. The hide after
	// reactivation must then be accepted, not ignored as one during a show would be.
	Host->SetActive(false);
	EXPECT_FALSE(ControlManager::Instance().Locked());
	Host->SetActive(true);
	Canvas->Hide();
	Loop.Step(10);
	EXPECT_FALSE(CanvasOn());
}
