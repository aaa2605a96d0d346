/*
 * Drives the scene's control and widget components inside a stepped test loop and checks what they
 * pass on to the objects behind them. The control test sends a scripted press through the
 * process-wide control hub, then destroys the scene object and looks at the hub again. The widget
 * tests call the manager directly, once with live widgets and once with none it can use.
 */
#include "meta_packages/template_core/ControlsManager.h"
#include "meta_packages/template_core/WidgetManager.h"

#include "toolkit/controls/ControlManager.h"
#include "toolkit/controls/SimpleGameControls.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarvo::Templates::Core {
namespace {
using Controls::ControlManager;
using Controls::SimpleGameControls;

TEST(ControlsManager, TakesTheHubForItsOwnControlsAndPumpsItOnceAFrame) {
	Engine::Testing::TestLoop loop;
	Engine::ScriptedInput& script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	ControlManager::Instance().SetDevice(&Engine::Input::Device(), &Engine::Screen::Device());
	// A receiver that is already started on the hub, so the check below proves that the manager
	// replaces it instead of joining it.
	SimpleGameControls earlier;
	earlier.StartControls();

	ControlsManager& manager = Engine::SceneObject::Create("Controls").AddComponent<ControlsManager>();
	ASSERT_NE(manager.GameControls(), nullptr);
	const std::vector<Controls::IControllable*> only{manager.GameControls()};
	EXPECT_EQ(ControlManager::Instance().Controllables(), only) << "the earlier receiver is dropped";

	std::vector<Engine::Vector2> presses;
	const Engine::Subscription pressed =
	    SimpleGameControls::OnPress.Subscribe([&presses](const Engine::Vector2 p) { presses.push_back(p); });
	// The press is due in the coming frame. Stepping two frames means that a repeat in the second
	// one would show up as an extra entry.
	script.Press(loop.Frame() + 1, 0, {120.0f, 340.0f});
	loop.Step(2);
	ASSERT_EQ(presses.size(), 1u) << "one press, reported once";
	EXPECT_EQ(presses[0], Engine::Vector2(120.0f, 340.0f));

	// Destroy is followed by one step before the hub is checked, so that the removal has gone
	// through.
	Engine::Object::Destroy(&manager.sceneObject());
	loop.Step();
	EXPECT_TRUE(ControlManager::Instance().Controllables().empty()) << "the hub outlives the scene: nothing dangles";
}

TEST(WidgetManager, ForwardsFlashAndShakeToTheAssignedWidgets) {
	// Frames of 0.1 s: the first step and the next 12 reach 1.3 s of the 2 s shake, and 10 more
	// reach 2.3 s, past its end.
	Engine::Testing::TestLoop loop{0.1f};
	WidgetManager& manager = Engine::SceneObject::Create("Widgets").AddComponent<WidgetManager>();
	Engine::SceneObject& flashObject = Engine::SceneObject::Create("Flash");
	flashObject.AddComponent<Engine::Canvas>();
	const Engine::Image& image = flashObject.AddComponent<Engine::Image>();
	manager.SetFlash(&flashObject.AddComponent<Widgets::FlashEffect>());
	Widgets::Shaker& shaker = Engine::SceneObject::Create("Camera").AddComponent<Widgets::Shaker>();
	manager.SetShaker(&shaker);

	manager.Flash(1.0f, Engine::Color::red);
	manager.Shake(2.0f);
	loop.Step();
	EXPECT_EQ(image.color().r, 1.0f);
	// Green is checked too, because a white flash would also have red at 1.
	EXPECT_EQ(image.color().g, 0.0f) << "the colour given";
	EXPECT_EQ(shaker.ShakesInProgress(), 1);
	loop.Step(12);
	EXPECT_EQ(shaker.ShakesInProgress(), 1) << "still shaking for the 2 s given";
	loop.Step(10);
	EXPECT_EQ(shaker.ShakesInProgress(), 0);
}

TEST(WidgetManager, WithoutWidgetsItLogsAndSkips) {
	Engine::Testing::TestLoop loop;
	WidgetManager& manager = Engine::SceneObject::Create("Widgets").AddComponent<WidgetManager>();
	Widgets::Shaker& shaker = Engine::SceneObject::Create("Camera").AddComponent<Widgets::Shaker>();
	manager.SetShaker(&shaker);
	// The shaker was assigned and then destroyed, while the flash effect was never set; both calls
	// must end in a warning.
	Engine::Object::DestroyImmediate(&shaker.sceneObject());
	Engine::Testing::LogCapture log;
	manager.Flash();
	manager.Shake();
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[WidgetManager] Flash skipped: no flash effect assigned"), 1);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[WidgetManager] Shake skipped: no shaker assigned"), 1);
}
} // namespace
} // namespace Tarvo::Templates::Core
