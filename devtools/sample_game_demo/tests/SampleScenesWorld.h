#pragma once

#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quennel::GameTemplate::Snippets::Demo::Testing {
/// A fresh engine with the project's assets, the store in a temporary folder and scripted touches.
class SampleScenesWorld : public ::testing::Test {
protected:
	SampleScenesWorld() : Script(Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>())) {
		Engine::PreferenceStore::ReloadForTests();
	}
	~SampleScenesWorld() override { Engine::PreferenceStore::ReloadForTests(); }

	/// One finger down in the next frame and up in the one after, at a point of the screen in pixels.
	void Touch(const Engine::Vector2 at) {
		Script.Press(Sdk.Loop.Frame() + 1, 0, at);
		Script.Release(Sdk.Loop.Frame() + 2, 0, at);
		Sdk.Loop.Step(2);
	}

	Sdks::Testing::SdkTestEnvironment Sdk;
	Engine::ScriptedInput& Script;
	Engine::Testing::LogCapture Log;
};
} // namespace Quennel::GameTemplate::Snippets::Demo::Testing
