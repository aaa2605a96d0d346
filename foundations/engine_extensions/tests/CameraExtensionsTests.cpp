/*
 * Checks the camera helpers on one camera whose texture has a fixed size, so that the aspect and
 * the pixel positions are known numbers. The tests cover horizontal view sizes, culling bits
 * chosen by layer name, and conversions between world and screen points.
 */
#include "foundations/engine_extensions/CameraExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Tarvo::EngineExtensions {
namespace {
// A camera drawing into a 200 x 100 texture: aspect 2, looking down +Z from the origin.
class CameraExtensionsTest : public ::testing::Test {
protected:
	CameraExtensionsTest() { m_Camera.SetTargetTexture(std::make_shared<Engine::RenderTexture>(200, 100)); }

	// Declared before m_Camera because members are built in this order: the loop exists when the
	// scene object is created.
	Engine::Testing::TestLoop m_Loop;
	Engine::Camera& m_Camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
};

TEST_F(CameraExtensionsTest, HorizontalLocksUseTheAspect) {
	CameraExtensions::SetHorizontalOrthographicSize(m_Camera, 10.0f);
	// The vertical size is the horizontal one over the aspect: 10 / 2 = 5.
	EXPECT_FLOAT_EQ(m_Camera.orthographicSize(), 5.0f);
	// 2 atan(tan(45) / 2) = 2 atan(0.5).
	CameraExtensions::SetHorizontalFOV(m_Camera, 90.0f);
	EXPECT_NEAR(m_Camera.fieldOfView(), 53.130102f, 1e-4f);
}

TEST_F(CameraExtensionsTest, CullingBitsFollowLayerNamesAndUnknownNamesTakeTheTopBit) {
	Engine::LayerMask::SetLayerName(4, "Water");
	m_Camera.SetCullingMask(0);
	CameraExtensions::AddCulling(m_Camera, "Water");
	EXPECT_EQ(m_Camera.cullingMask(), 16);
	CameraExtensions::AddCulling(m_Camera, "No such layer");
	// An unknown name is no error: it sets bit 31 beside the 16 of layer 4. That makes the int
	// mask negative, hence the unsigned comparison. An empty name throws instead.
	EXPECT_EQ(static_cast<unsigned>(m_Camera.cullingMask()), 0x80000010u);
	CameraExtensions::RemoveCulling(m_Camera, "Water");
	EXPECT_EQ(static_cast<unsigned>(m_Camera.cullingMask()), 0x80000000u);
	EXPECT_THROW(CameraExtensions::AddCulling(m_Camera, ""), std::invalid_argument);
	EXPECT_THROW(CameraExtensions::RemoveCulling(m_Camera, ""), std::invalid_argument);
}

TEST_F(CameraExtensionsTest, ScreenPointsMapToFractionsAndOntoThePlaneAhead) {
	const Engine::Vector2 centre = CameraExtensions::GetNormalizedScreenPosition(m_Camera, {0, 0, 7});
	EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
	EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
	// Pixel (100, 50) is the middle of the texture, so the point lies straight ahead.
	const Engine::Vector3 ahead = CameraExtensions::GetWorldPositionOnPlane(m_Camera, {100, 50, 0}, 10.0f);
	EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
	EXPECT_NEAR(ahead.y, 0.0f, 1e-4f);
	EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
	// The top edge at a 60 degree vertical view: 10 tan(30) up on the plane 10 ahead.
	const Engine::Vector3 top = CameraExtensions::GetWorldPositionOnPlane(m_Camera, {100, 100, 0}, 10.0f);
	EXPECT_NEAR(top.y, 5.773503f, 1e-3f);
	EXPECT_NEAR(top.z, 10.0f, 1e-4f);
}
} // namespace
} // namespace Tarvo::EngineExtensions
