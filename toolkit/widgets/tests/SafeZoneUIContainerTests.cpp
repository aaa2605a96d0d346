/*
 * Checks how a UI container keeps clear of the screen's unsafe edges and of a banner at the
 * bottom. SafeZoneScene builds screen, canvas, camera and container, with a fake banner whose
 * visibility and height the test sets. The container learns of the banner through BannerShown and
 * BannerHidden or through its own periodic check, then sets its bottom offset, a background strip
 * and the camera's viewport. Offsets are in canvas units, while banner and safe area are in
 * pixels.
 */
#include "toolkit/widgets/SafeZoneUIContainer.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;

struct FakeBanner final : IBannerAds {
	bool Visible = false;
	float YMax = 0.0f;
	[[nodiscard]] bool IsBannerVisible() const override { return Visible; }
	[[nodiscard]] float BannerYMax() const override { return YMax; }
};

// A 360 x 640 screen whose safe area leaves inset pixels at the bottom and 20 at the top.
struct SafeZoneScene {
	explicit SafeZoneScene(const float inset, const float canvasScale = 1.0f) {
		Engine::Screen::Device().SetSize(360, 640);
		// With an inset of 30 the area starts at y = 30 and is 640 - 30 - 20 = 590 high, so it
		// ends at 620.
		Engine::Screen::Device().SetSafeArea({0.0f, inset, 360.0f, 640.0f - inset - 20.0f});
		loop.Step();
		Engine::Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
		canvas.SetScaleFactor(canvasScale);
		Engine::Canvas::ForceUpdateCanvases();
		SceneObject& object = SceneObject::Create("Safe zone");
		// The object stays inactive while it is being set up, so the container first becomes
		// active with its camera, background flag and banner in place.
		object.SetActive(false);
		Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
		rect.SetParent(&canvas.transform(), false);
		rect.SetAnchorMin({0.0f, 0.0f});
		rect.SetAnchorMax({1.0f, 1.0f});
		container = &object.AddComponent<SafeZoneUIContainer>();
		container->m_HasBottomBackground = true;
		container->m_Camera = &SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		container->SetBannerAds(banner);
		object.SetActive(true);
	}
	// With the anchors stretched over the canvas, this is the container's distance from the bottom
	// edge.
	[[nodiscard]] float Bottom() const { return Engine::RectTransform::Of(*container).offsetMin().y; }

	// At 0.5 s a frame, ten frames make five seconds.
	Engine::Testing::TestLoop loop{0.5f};
	std::shared_ptr<FakeBanner> banner = std::make_shared<FakeBanner>();
	SafeZoneUIContainer* container = nullptr;
};

TEST(SafeZone, RisesAboveTheShownBannerByAtLeastTheLeastBannerSize) {
	// Bottom is the inset plus the banner, counted as at least 145 pixels, divided by the canvas
	// scale. The last case gives (30 + 145) / 2 = 87.5, and the second raises a banner of 100 to
	// 145.
	const struct Case {
		float Inset;
		float Banner;
		float CanvasScale;
		float Bottom;
	} cases[] = {
	    {30.0f, 145.0f, 1.0f, 175.0f},
	    {0.0f, 100.0f, 1.0f, 145.0f},
	    {0.0f, 200.0f, 1.0f, 200.0f},
	    {30.0f, 145.0f, 2.0f, 87.5f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Bottom);
		SafeZoneScene scene(c.Inset, c.CanvasScale);
		scene.loop.Step();
		EXPECT_FLOAT_EQ(scene.Bottom(), c.Inset / c.CanvasScale) << "the safe area only";
		EXPECT_FLOAT_EQ(Engine::RectTransform::Of(*scene.container).offsetMax().y, -20.0f / c.CanvasScale);
		scene.banner->Visible = true;
		scene.banner->YMax = c.Banner;
		scene.container->BannerShown();
		EXPECT_FLOAT_EQ(scene.Bottom(), c.Bottom);
		const Engine::RectTransform& strip = *scene.container->BottomBackground();
		EXPECT_EQ(strip.sceneObject().name(), "BottomBackground");
		EXPECT_TRUE(strip.sceneObject().activeSelf());
		EXPECT_FLOAT_EQ(strip.sizeDelta().y, c.Bottom);
		// The viewport is a fraction of the screen, so units go back to pixels first: 87.5 x 2 /
		// 640 is about 0.273.
		EXPECT_NEAR(scene.container->m_Camera.Get()->rect().y, c.Bottom * c.CanvasScale / 640.0f, 1e-5f);
		// The fake still says it is visible, so this call alone has to take the offset away.
		scene.container->BannerHidden();
		EXPECT_FLOAT_EQ(scene.Bottom(), c.Inset / c.CanvasScale);
		EXPECT_FALSE(strip.sceneObject().activeSelf());
		EXPECT_EQ(scene.container->m_Camera.Get()->rect().y, 0.0f);
	}
}

TEST(SafeZone, TheFiveSecondCheckFollowsTheBannerButNotAOnePixelChange) {
	SafeZoneScene scene(0.0f);
	scene.banner->Visible = true;
	scene.banner->YMax = 200.0f;
	scene.loop.Step();
	EXPECT_FLOAT_EQ(scene.Bottom(), 200.0f) << "a banner already shown applies at once";
	scene.banner->YMax = 201.0f;
	// Eleven frames are 5.5 s, long enough for a check to have seen the new height.
	scene.loop.Step(11);
	EXPECT_FLOAT_EQ(scene.Bottom(), 200.0f) << "one pixel is not re-applied";
	scene.banner->YMax = 230.0f;
	scene.loop.Step(10);
	EXPECT_FLOAT_EQ(scene.Bottom(), 230.0f);
	scene.banner->Visible = false;
	scene.loop.Step(10);
	EXPECT_FLOAT_EQ(scene.Bottom(), 0.0f);
	EXPECT_FALSE(scene.container->BannerOffsetEnabled());
}

TEST(SafeZone, WorksWithoutTheAdFlow) {
	SafeZoneScene scene(30.0f);
	// Twelve frames without a banner service take the container past its periodic check, and just
	// the safe area's inset remains.
	scene.container->SetBannerAds({});
	scene.loop.Step(12);
	EXPECT_FLOAT_EQ(scene.Bottom(), 30.0f);
	EXPECT_FALSE(scene.container->BannerOffsetEnabled());
}
} // namespace
} // namespace Tarvo::Widgets
