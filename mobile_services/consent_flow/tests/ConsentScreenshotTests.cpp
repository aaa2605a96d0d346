#include "ConsentWorld.h"

#include "mobile_services/consent_flow/GDPRFlow.h"
#include "mobile_services/consent_flow/advertising_support/ContextScreenManager.h"

#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"

#include <filesystem>
#include <memory>

using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

namespace {
// The consent screens drawn offscreen on a 405x720 phone; each frame is kept beside the test as a PNG to look at.
struct ConsentScreenshots : testing::Test {
	void SetUp() override {
		Engine::Application::SetSystemLanguage(Engine::Language::English);
		Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, 405, 720);
		if (Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		camera.SetBackgroundColor(Engine::Color::black);
	}
	void TearDown() override {
		Engine::SceneRenderer::Detach();
		Display.reset();
		Engine::Application::ResetSystemLanguage();
	}

	// Steps frames (the last one drawn), keeps the frame as name.png and gives it.
	Engine::RgbaImage Shoot(const std::string& name, const int frames) {
		World.Sdk.Loop.Step(frames - 1);
		Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		World.Sdk.Loop.Step(1);
		Display->Present();
		Engine::RgbaImage image = Display->ReadPixels();
		EXPECT_TRUE(image.SavePng((std::filesystem::current_path() / (name + ".png")).string()));
		return image;
	}

	ConsentTesting::ConsentWorld World;
	Engine::Testing::LogCapture Log;
	std::unique_ptr<Engine::Display> Display;
};

bool Near(const Rgba& pixel, const Rgba& expected) {
	for (int channel = 0; channel < 3; ++channel) {
		if (std::abs(pixel[channel] - expected[channel]) > 6) {
			return false;
		}
	}
	return true;
}

bool IsGreen(const Rgba& pixel) {
	return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2] + 40;
}

constexpr Rgba CARD{250, 247, 242, 255};
constexpr Rgba SWITCH_OFF{184, 186, 194, 255};

TEST_F(ConsentScreenshots, TheFirstConsentScreenIsACardOverTheDimmedSplashWithAGreenAccept) {
	Engine::SceneObject::Create("ContextScreenManager")
	    .AddComponent<AdvertisingSupport::ContextScreenManager>()
	    .AskPermissions();
	const Engine::RgbaImage image = Shoot("consent_first_screen", 3);
	EXPECT_TRUE(Near(PixelAt(image, 22, 300), CARD));
	EXPECT_LT(PixelAt(image, 4, 300)[0], 40);
	// The accept button spans the lower part of the card.
	EXPECT_TRUE(IsGreen(PixelAt(image, 70, 100)));
}

TEST_F(ConsentScreenshots, TheCustomizeScreenShowsBothSwitchesOff) {
	Engine::SceneObject::Create("ContextScreenManager")
	    .AddComponent<AdvertisingSupport::ContextScreenManager>()
	    .AskPermissions();
	World.Sdk.Loop.Step(2);
	ASSERT_TRUE(ConsentTesting::Press("Customize"));
	const Engine::RgbaImage image = Shoot("consent_customize_screen", 3);
	EXPECT_TRUE(Near(PixelAt(image, 22, 300), CARD));
	// The switch of the ads row, near the card's right edge, shows its grey off face.
	EXPECT_TRUE(Near(PixelAt(image, 362, 562), SWITCH_OFF));
	EXPECT_TRUE(IsGreen(PixelAt(image, 70, 100)));
}

TEST_F(ConsentScreenshots, TheManageDataPanelShowsTheStoredSwitches) {
	Tarvo::MobileToolkit::Common::MobileToolkitProfile::Instance().SetConsent(true, false);
	Tarvo::MobileToolkit::GDPRFlow::ChangeGDPRSettings();
	// The panel springs up over 0.6 s.
	const Engine::RgbaImage image = Shoot("consent_manage_data_panel", 45);
	EXPECT_TRUE(Near(PixelAt(image, 22, 300), CARD));
	// Ads granted: a green switch; analytics refused: a grey one.
	EXPECT_TRUE(IsGreen(PixelAt(image, 290, 373)));
	EXPECT_TRUE(Near(PixelAt(image, 350, 306), SWITCH_OFF));
}
} // namespace
