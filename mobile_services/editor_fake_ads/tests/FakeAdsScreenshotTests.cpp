/*
 * Draws the fake ads offscreen and checks them by pixel colour and by scripted taps, from the
 * input device through to the ad events. The fixture starts the ads over a plain grey scene and
 * runs until the units have loaded. Each test then shows an ad, samples points chosen to miss the
 * text, and saves the frame as an image. Without a graphics context the tests are skipped.
 */
#include "mobile_services/testing/FakeAds.h"

#include "mobile_services/testing/AdEventLog.h"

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

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

using namespace Tarvo::MobileToolkit::Ads;
using namespace Tarvo::MobileToolkit::Testing;

namespace {
// The sampled and tapped positions in the tests are worked out for this size and have to change
// with it.
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

// A phone-shaped offscreen frame over a grey scene, with the fake ads started.
class DrawnFakeAds : public testing::Test {
protected:
	void SetUp() override {
		m_World.emplace(0.1f);
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			// The skip leaves SetUp here, but TearDown still runs, with no display and no event
			// log.
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		// The size must be set before the ads start, because the overlays take their size and font
		// sizes from the screen when they are built.
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		// Half grey reads back as 128, the value by which the tests recognise the uncovered game.
		camera.SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f});
		// The input device owns the source; m_Script only points to it.
		m_Script = &Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		StartFakeAds(*m_World, FakeAdSettings());
		m_Events.emplace();
		// Frames of 0.1 s add up to 2.1 s, enough for the banner to show and the full-screen units
		// to load.
		for (int frame = 0; frame < 21; ++frame) {
			(void)RenderFrame();
		}
	}
	void TearDown() override {
		if (m_Display != nullptr) {
			Engine::SceneRenderer::Detach();
		}
		// The event log goes before the world it listens to, and the display goes last, after the
		// world that drew on it.
		m_Events.reset();
		m_World.reset();
		m_Display.reset();
	}
	Engine::RgbaImage RenderFrame() {
		m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		// The step runs between BeginFrame and Present, so what the loop draws lands in the frame
		// that is read back.
		m_World->Sdk.Loop.Step(1);
		m_Display->Present();
		return m_Display->ReadPixels();
	}
	// Screen pixels, origin bottom-left; pressed and released on the next two frames.
	void Tap(const Engine::Vector2 position) {
		// Input is scripted for frames still to come. From frame 30 the press falls on 31 and the
		// release on 32, and the three steps below run one frame beyond that.
		const int frame = m_World->Sdk.Loop.Frame() + 1;
		m_Script->Press(frame, 0, position);
		m_Script->Release(frame + 1, 0, position);
		for (int step = 0; step < 3; ++step) {
			(void)RenderFrame();
		}
	}
	// Written for a person to look at; BRENK_TEST_SCREENSHOTS names the folder (the system's temporary one else).
	static void Keep(const Engine::RgbaImage& frame, const std::string& name) {
		const char* named = std::getenv("BRENK_TEST_SCREENSHOTS");
		const std::filesystem::path folder =
		    named != nullptr ? std::filesystem::path(named) : std::filesystem::temp_directory_path() / "brenk_fake_ads";
		std::filesystem::create_directories(folder);
		(void)frame.SavePng((folder / name).string());
	}

	std::optional<Tarvo::MobileToolkit::Testing::ToolkitTestWorld> m_World;
	std::unique_ptr<Engine::Display> m_Display;
	Engine::ScriptedInput* m_Script = nullptr;
	std::optional<Tarvo::MobileToolkit::Testing::AdEventLog> m_Events;
};
} // namespace

TEST_F(DrawnFakeAds, TheBannerCoversTheBottomStripAboveTheGame) {
	const Engine::RgbaImage frame = RenderFrame();
	Keep(frame, "fake_banner.png");
	// Near the left edge, away from the centred text.
	const Rgba banner = PixelAt(frame, 20, 10);
	EXPECT_GT(banner[0], 200);
	EXPECT_GT(banner[1], 150);
	EXPECT_LT(banner[2], 60) << "the banner's yellow";
	EXPECT_EQ(PixelAt(frame, 20, 150)[0], 128) << "the game above the 145-pixel strip";
	EXPECT_EQ(AdManager::BannerYMax(), 145.0f);
}

TEST_F(DrawnFakeAds, AnInterstitialCoversTheScreenUntilItsCloseButtonIsTapped) {
	ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
	const Engine::RgbaImage shown = RenderFrame();
	Keep(shown, "fake_interstitial.png");
	// Well below the title, whose box spans y 352 to 480.
	const Rgba panel = PixelAt(shown, 180, 200);
	EXPECT_LT(panel[0], 60);
	EXPECT_GT(panel[2], 110) << "the interstitial's blue over the game";
	// Inside the button near its lower left corner, so the centred X is not sampled.
	const Rgba close = PixelAt(shown, 302, 585);
	EXPECT_GT(close[0], 180);
	EXPECT_LT(close[1], 80) << "the red close button in the top right corner";
	m_Events->Clear();

	// A tap on the panel away from the close button must count as a click and close nothing.
	Tap({180.0f, 200.0f});
	EXPECT_EQ(m_Events->Take(),
	          (std::vector<std::string>{"clicked Interstitial default none", "status Interstitial Click"}));
	Tap({302.0f, 585.0f});
	EXPECT_EQ(m_Events->Take(),
	          (std::vector<std::string>{"closed Interstitial", "status Interstitial Hide", "after close, ready yes"}));
	// Sampled above the banner's strip, which may still be drawn once the interstitial is gone.
	EXPECT_EQ(PixelAt(RenderFrame(), 180, 300)[0], 128) << "the game alone";
}

TEST_F(DrawnFakeAds, ARewardedVideoShowsItsRewardButtonAndRewardsWhenItIsTapped) {
	ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
	const Engine::RgbaImage shown = RenderFrame();
	Keep(shown, "fake_rewarded.png");
	// The title is centred on y 416 with letters about 20 pixels high, so this point lies just
	// beneath them.
	const Rgba panel = PixelAt(shown, 180, 400);
	EXPECT_GT(panel[1], 100);
	EXPECT_LT(panel[0], 60) << "the rewarded video's green";
	// On the button but to the left of its centred text.
	const Rgba reward = PixelAt(shown, 100, 160);
	EXPECT_GT(reward[0], 200);
	EXPECT_GT(reward[1], 180) << "the yellow reward button";
	m_Events->Clear();

	Tap({100.0f, 160.0f});
	const std::vector<std::string> events = m_Events->Take();
	ASSERT_FALSE(events.empty());
	// Only the last event matters here; the full order is checked in the tests without drawing.
	EXPECT_EQ(events.back(), "after close, rewarded yes");
}
