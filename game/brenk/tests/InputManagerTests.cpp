/*
 * Checks that the input manager feeds touches to the shared control hub once a frame and leaves
 * the hub when destroyed. A scripted source supplies a press, the manager pumps the hub as the
 * loop steps, and a counting receiver on the same hub shows how often the press arrived.
 */
#include "game/brenk/InputManager.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {
using Mirrowick::Brenk::InputManager;
using Tarvo::Controls::ControlManager;

/// Counts the presses the hub hands it.
class PressCounter : public Tarvo::Controls::IControllable {
public:
	int Presses = 0;
	void ResetInputs() override {}
	void NotifyInputPressed(int, Engine::Vector2, float) override { ++Presses; }
	void NotifyInputMoved(int, Engine::Vector2, Engine::Vector2, float) override {}
	void NotifyInputHeld(int, Engine::Vector2, float) override {}
	void NotifyInputReleased(int, Engine::Vector2, float) override {}
	void NotifyAttitudeChanged(Engine::Quaternion, float) override {}
};

// Looks for the object's address, so another receiver of the same type does not match.
bool Registered(const Tarvo::Controls::IControllable& controllable) {
	const auto& registered = ControlManager::Instance().Controllables();
	return std::find(registered.begin(), registered.end(), &controllable) != registered.end();
}

TEST(InputManager, PumpsTheHubOncePerFrameAndLeavesItWhenDestroyed) {
	Engine::Testing::TestLoop loop{0.02f};
	Engine::ScriptedInput& script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	PressCounter counter;
	ControlManager::Instance().AddControllable(counter);
	InputManager& input = Engine::SceneObject::Create("Input").AddComponent<InputManager>();
	EXPECT_EQ(InputManager::Instance(), &input);
	EXPECT_TRUE(Registered(input));

	// The press is set two frames ahead and four frames are run, so a repeated delivery would show
	// as a count above 1.
	script.Press(loop.Frame() + 2, 0, {300, 300});
	loop.Step(4);
	EXPECT_EQ(counter.Presses, 1) << "one pump a frame hands each touch over once";

	Engine::Object::Destroy(&input.sceneObject());
	loop.Step();
	EXPECT_EQ(InputManager::Instance(), nullptr);
	EXPECT_FALSE(Registered(input)) << "a destroyed receiver must not stay on the hub";
	// The counter is a local, so it has to come off the shared hub before it goes out of scope.
	ControlManager::Instance().RemoveControllable(counter);
}
} // namespace
