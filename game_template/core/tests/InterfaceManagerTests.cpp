/*
 * Checks an interface manager's delayed showing and hiding of objects, and its flash and shake
 * calls. SetActiveAfter starts a wait that belongs to the manager's object, and a TestLoop
 * advances the time frame by frame while the tests read the panel's active flag. The waits are
 * independent of each other, and they are lost when the manager's object is deactivated or
 * destroyed. Flash and Shake pass on to assigned widgets and only log a warning when there are
 * none.
 */
#include "game_template/core/BaseInterfaceManager.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Quennel::GameTemplate::BaseInterfaceManager;

namespace {
class InterfaceManager final : public BaseInterfaceManager<InterfaceManager> {};

// Frames of 0.1 s: a wait of 0.5 s ends in frame 5.
class DelayedShow : public testing::Test {
protected:
	// Members are built in this order, so the loop exists before the objects and is destroyed
	// after the other members.
	Engine::Testing::TestLoop Loop{0.1f};
	Engine::SceneObject& Host = Engine::SceneObject::Create("Interface");
	InterfaceManager& Manager = Host.AddComponent<InterfaceManager>();
	Engine::SceneObject& Panel = Engine::SceneObject::Create("Settings");

	// The panel's active flag after each of frames frames, as "1" and "0".
	std::string Watch(const int frames) {
		std::string seen;
		for (int i = 0; i < frames; ++i) {
			// Steps before reading, so the first character is the flag after one frame, not the
			// flag at the call.
			Loop.Step();
			seen += Panel.activeSelf() ? "1" : "0";
		}
		return seen;
	}
};
} // namespace

TEST_F(DelayedShow, AZeroWaitLandsInTheNextFrame) {
	Panel.SetActive(false);
	Manager.SetActiveAfter(&Panel, true, 0.0f);
	EXPECT_FALSE(Panel.activeSelf());
	EXPECT_EQ(Watch(2), "11");
}

TEST_F(DelayedShow, TheWaitRunsOnScaledGameTime) {
	Engine::Time::SetTimeScale(0.5f);
	// Each frame adds 0.1 * 0.5 = 0.05 s of game time, so 0.2 s are reached in frame 4, the first
	// "0".
	Manager.SetActiveAfter(&Panel, false, 0.2f);
	EXPECT_EQ(Watch(5), "11100") << "0.2 s of game time pass in four frames of 0.1 s at half speed";
}

TEST_F(DelayedShow, CallsRunIndependentlyAndTheLastToEndWins) {
	Manager.SetActiveAfter(&Panel, false, 0.5f);
	Loop.Step();
	Manager.SetActiveAfter(&Panel, true, 0.0f);
	// Hidden by hand so that the next "1" can only come from the second call. Watch starts at
	// frame 2: the panel is shown in frames 2 to 4 and hidden from frame 5, where the 0.5 s wait
	// ends.
	Panel.SetActive(false);
	EXPECT_EQ(Watch(6), "111000") << "shown in the next frame, hidden again when the first wait ends";
}

// A suite name of its own, because GoogleTest does not allow TEST and TEST_F in one suite. Each
// case builds its own loop and objects.
TEST(DelayedShowHost, APendingChangeIsLostWhenTheManagersObjectGoes) {
	const struct Case {
		const char* Name;
		std::function<void(Engine::SceneObject&)> End;
	} cases[] = {
	    {"deactivated", [](Engine::SceneObject& host) { host.SetActive(false); }},
	    {"destroyed", [](Engine::SceneObject& host) { Engine::Object::Destroy(&host); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop{0.1f};
		Engine::SceneObject& host = Engine::SceneObject::Create("Interface");
		InterfaceManager& manager = host.AddComponent<InterfaceManager>();
		Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
		manager.SetActiveAfter(&panel, false, 0.5f);
		loop.Step();
		c.End(host);
		// With the step before, nine frames pass, well beyond the five the wait would have needed.
		loop.Step(8);
		EXPECT_TRUE(panel.activeSelf());
	}
}

TEST_F(DelayedShow, ATargetDestroyedBeforeTheWaitEndsIsLoggedAndSkipped) {
	Manager.SetActiveAfter(&Panel, false, 0.2f);
	Engine::Object::Destroy(&Panel);
	Engine::Testing::LogCapture log;
	// The wait ends in frame 2; the third frame shows that the warning is not repeated.
	Loop.Step(3);
	EXPECT_EQ(log.Count(Engine::LogType::Warning,
	                    "[InterfaceManager] SetActiveAfter: the object was destroyed before its wait ended"),
	          1);
}

namespace {
// Canvas and image sit on the same object as the effect, where the test reads the enabled flag and
// the colour.
Engine::SceneObject& MakeFlashWidget() {
	Engine::SceneObject& object = Engine::SceneObject::Create("Flash");
	object.AddComponent<Engine::Canvas>();
	object.AddComponent<Engine::Image>();
	object.AddComponent<Tarvo::Widgets::FlashEffect>();
	return object;
}
} // namespace

TEST(InterfaceWidgets, FlashAndShakePlayTheAssignedWidgetsWithTheirDefaults) {
	Engine::Testing::TestLoop loop{0.1f};
	InterfaceManager& manager = Engine::SceneObject::Create("Interface").AddComponent<InterfaceManager>();
	Engine::SceneObject& flashObject = MakeFlashWidget();
	Tarvo::Widgets::Shaker& shaker = Engine::SceneObject::Create("Camera").AddComponent<Tarvo::Widgets::Shaker>();
	manager.m_Flash = flashObject.GetComponent<Tarvo::Widgets::FlashEffect>();
	manager.m_Shaker = &shaker;
	const Engine::Canvas& canvas = *flashObject.GetComponent<Engine::Canvas>();

	manager.Flash(0.3f);
	manager.Shake();
	EXPECT_EQ(shaker.ShakesInProgress(), 1);
	loop.Step();
	EXPECT_TRUE(canvas.enabled());
	EXPECT_EQ(flashObject.GetComponent<Engine::Image>()->color().r, 1.0f) << "the widget's own white";
	// Five frames, 0.5 s, have now passed, more than the 0.3 s flash; the three after them make
	// 0.8 s, more than the 0.5 s shake.
	loop.Step(4);
	EXPECT_FALSE(canvas.enabled()) << "off once the 0.3 s given have passed";
	loop.Step(3);
	EXPECT_EQ(shaker.ShakesInProgress(), 0) << "the widget's 0.5 s default shake is over";
}

TEST(InterfaceWidgets, WithoutWidgetsFlashAndShakeAreLoggedAndSkipped) {
	Engine::Testing::TestLoop loop;
	InterfaceManager& manager = Engine::SceneObject::Create("Interface").AddComponent<InterfaceManager>();
	Engine::Testing::LogCapture log;
	manager.Flash(0.2f);
	manager.Shake();
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[InterfaceManager] Flash skipped: no widget assigned"), 1);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[InterfaceManager] Shake skipped: no widget assigned"), 1);
}
