/*
 * Checks that a camera's vertical view is derived from a fixed horizontal one and the shape of its
 * target. Each camera renders to a texture of chosen size, which sets its aspect ratio, and the
 * lock writes either the orthographic size or the field of view. No frame is stepped: activation
 * and SetHorizontalSize have to apply the result themselves.
 */
#include "toolkit/widgets/HorizontalFOVLock.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo::Widgets {
namespace {
// The orthographic size is the horizontal size over width/height: 10 / (900/1600) = 17.78. With
// the reference on, shapes wider than 9:16 count as 9:16, so 3:4 also gives 17.78, while the
// narrower 1:2 keeps its own ratio and gives 20. In perspective the tangents scale: tan(22.5°) ×
// 16/9 = 0.736, a vertical angle of 72.73°.
TEST(HorizontalFOVLock, KeepsTheHorizontalViewDownToTheReferenceShape) {
	const struct Case {
		const char* Name;
		bool Orthographic;
		bool UseReference;
		int Width, Height;
		float Expected; // orthographic size, or vertical field of view in degrees
	} cases[] = {
	    {"orthographic, 9:16", true, false, 900, 1600, 17.777778f},
	    {"orthographic, 9:16, reference on", true, true, 900, 1600, 17.777778f},
	    {"orthographic, 3:4", true, false, 750, 1000, 13.333333f},
	    {"orthographic, 3:4, reference on", true, true, 750, 1000, 17.777778f},
	    {"orthographic, 1:2, reference on", true, true, 500, 1000, 20.0f},
	    {"perspective, 9:16, reference on", false, true, 900, 1600, 72.734351f},
	    {"perspective, 3:4", false, false, 750, 1000, 57.822402f},
	    {"perspective, 3:4, reference on", false, true, 750, 1000, 72.734351f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop;
		Engine::SceneObject& object = Engine::SceneObject::Create("Camera");
		object.SetActive(false);
		Engine::Camera& camera = object.AddComponent<Engine::Camera>();
		camera.SetTargetTexture(std::make_shared<Engine::RenderTexture>(c.Width, c.Height));
		camera.SetOrthographic(c.Orthographic);
		HorizontalFOVLock& lock = object.AddComponent<HorizontalFOVLock>();
		lock.m_UseReferenceRatio = c.UseReference;
		// The lock computes on activation, so the target, projection and reference flag must be
		// set before this.
		object.SetActive(true);
		EXPECT_NEAR(c.Orthographic ? camera.orthographicSize() : camera.fieldOfView(), c.Expected, 1e-3f);
	}
}

TEST(HorizontalFOVLock, ANewHorizontalSizeAppliesAtOnce) {
	Engine::Testing::TestLoop loop;
	Engine::SceneObject& object = Engine::SceneObject::Create("Camera");
	Engine::Camera& camera = object.AddComponent<Engine::Camera>();
	camera.SetTargetTexture(std::make_shared<Engine::RenderTexture>(500, 1000));
	camera.SetOrthographic(true);
	HorizontalFOVLock& lock = object.AddComponent<HorizontalFOVLock>();
	// The target is half as wide as it is high, so 4 / 0.5 = 8.
	lock.SetHorizontalSize(4.0f);
	EXPECT_NEAR(camera.orthographicSize(), 8.0f, 1e-5f);
}
} // namespace
} // namespace Tarvo::Widgets
