#include "StartupWorld.h"

#include "mobile_services/splash/SplashScene.h"

#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"

#include <filesystem>

using Engine::Testing::PixelAt;

// The splash drawn offscreen on a 405x720 phone once consent was answered, its bar part filled; the frame is kept
// beside the test as a PNG to look at.
TEST(SplashScene, DrawsTheTitleAndABarFilledAsFarAsTheStartUp) {
	StartupTesting::StartupWorld world({.InternetChecks = false});
	Engine::Testing::LogCapture log;
	const std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, 405, 720);
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	Engine::SceneManager::RegisterScene("Splash", [] { Tarvo::MobileToolkit::SplashScene::Build(1); });
	Tarvo::MobileToolkit::Common::MobileToolkitProfile::Instance().SetConsent(true, true);
	world.Launch();
	ASSERT_TRUE(world.StepUntil([] { return StartupTesting::MobileToolkitManager::Instance()->Initialized(); }));
	// Half of the three seconds: the bar stands at one half.
	world.Sdk.Loop.Step(74);
	display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
	world.Sdk.Loop.Step(1);
	display->Present();
	const Engine::RgbaImage image = display->ReadPixels();
	EXPECT_TRUE(image.SavePng((std::filesystem::current_path() / "splash_with_bar.png").string()));
	Engine::SceneRenderer::Detach();
	EXPECT_NEAR(StartupTesting::MobileToolkitManager::Instance()->LoadingProgress(), 0.5f, 1e-4f);
	// The bar spans 15% to 85% of the width at 20% to 22.5% of the height: filled up to its middle.
	const Engine::Testing::Rgba filled = PixelAt(image, 120, 152);
	const Engine::Testing::Rgba empty = PixelAt(image, 290, 152);
	EXPECT_GT(filled[0], 200);
	EXPECT_GT(filled[1], 150);
	EXPECT_LT(empty[0], 80);
}
