#include "sdks/android_bridge/AndroidBridgeSdk.h"
#include "sdks/android_bridge/JavaClass.h"
#include "sdks/android_bridge/MessageReceivers.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Sdks::AndroidBridge::AndroidBridgeSdk;
using Sdks::AndroidBridge::JavaClass;
using Sdks::AndroidBridge::MessageReceivers;

namespace {
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

// A phone-shaped offscreen frame with a grey scene behind the dialog, and the plugin answering "Native".
class DrawnDialog : public testing::Test {
protected:
	void SetUp() override {
		// After the SDK's loop is made: its engine reset would drop the renderer's attachment.
		m_Sdk.emplace();
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		if (Engine::Font::Default() == nullptr) {
			GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
		}
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		camera.SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f});
		m_Script = &Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		const JavaClass plugin(AndroidBridgeSdk::PLUGIN_CLASS);
		plugin.CallStatic("Initialize", {"Native"});
		m_Dialogs = plugin.GetStaticObject("Instance").CallObject("Dialogs");
		MessageReceivers::Register("Native", [this](std::string_view method, std::string_view message) {
			m_Replies.push_back(std::string(method) + " " + std::string(message));
		});
	}
	void TearDown() override {
		Engine::SceneRenderer::Detach();
		m_Sdk.reset();
		m_Display.reset();
	}

	Engine::RgbaImage RenderFrame() {
		m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		m_Sdk->Loop.Step(1);
		m_Display->Present();
		return m_Display->ReadPixels();
	}
	void Tap(const Engine::Vector2 position) {
		const int frame = m_Sdk->Loop.Frame() + 1;
		m_Script->Press(frame, 0, position);
		m_Script->Release(frame + 1, 0, position);
		// Pressed, released (the click), and the reply delivered at the start of the next frame.
		for (int step = 0; step < 3; ++step) {
			(void)RenderFrame();
		}
	}
	// Kept for a person to look at when BRENK_TEST_SCREENSHOTS names a folder.
	static void Keep(const Engine::RgbaImage& frame, const std::string& name) {
		if (const char* folder = std::getenv("BRENK_TEST_SCREENSHOTS")) {
			std::filesystem::create_directories(folder);
			(void)frame.SavePng((std::filesystem::path(folder) / name).string());
		}
	}

	std::unique_ptr<Engine::Display> m_Display;
	std::optional<Sdks::Testing::SdkTestEnvironment> m_Sdk;
	Engine::ScriptedInput* m_Script = nullptr;
	Sdks::AndroidBridge::JavaObject m_Dialogs;
	std::vector<std::string> m_Replies;
};
} // namespace

TEST_F(DrawnDialog, ATwoButtonDialogIsDrawnAboveTheSceneAndAClickOnItsSecondButtonRepliesOne) {
	m_Dialogs.Call("DisplayTwoButtonDialog", {"Rate us", "Do you like the trains?", "Later", "Yes"});
	const Engine::RgbaImage frame = RenderFrame();
	Keep(frame, "native_two_button_dialog.png");

	// The panel spans 8 % to 92 % of the width and 36 % to 64 % of the height; the buttons sit in its lower part,
	// side by side. Outside the panel the grey scene shows darkened by the scrim.
	const Rgba scrimmed = PixelAt(frame, 10, 40);
	EXPECT_LT(scrimmed[0], 90);
	EXPECT_GT(scrimmed[0], 30);
	const Rgba panel = PixelAt(frame, 180, 390);
	EXPECT_GT(panel[0], 230);
	const Rgba laterButton = PixelAt(frame, 70, 258);
	const Rgba yesButton = PixelAt(frame, 290, 258);
	for (const Rgba& button : {laterButton, yesButton}) {
		EXPECT_LT(button[0], 80);
		EXPECT_GT(button[2], 180) << "the buttons' blue";
	}

	Tap({290.0f, 258.0f});
	EXPECT_EQ(m_Replies, (std::vector<std::string>{"DialogCallback 1"}));
	EXPECT_TRUE(AndroidBridgeSdk::OpenDialogButtons().empty());
	const Engine::RgbaImage after = RenderFrame();
	Keep(after, "native_dialog_closed.png");
	EXPECT_EQ(PixelAt(after, 180, 390)[0], 128) << "the scene alone";

	m_Dialogs.Call("DisplayTwoButtonDialog", {"Again", "Tap outside", "No", "Yes"});
	(void)RenderFrame();
	Tap({180.0f, 560.0f});
	Tap({180.0f, 390.0f});
	EXPECT_EQ(m_Replies.size(), 1u) << "the scrim and the panel are no buttons";
	Tap({70.0f, 258.0f});
	EXPECT_EQ(m_Replies.back(), "DialogCallback 0");
}
