/*
 * Checks that shakes move an object or a camera's projection by the expected random offsets and
 * leave no trace afterwards. The expected offsets are found by seeding the shared generator,
 * drawing in the order the shaker does, then seeding it again before the real shakes. A plain
 * object is shaken through its local position, an object with a camera through its projection
 * matrix.
 */
#include "toolkit/widgets/Shaker.h"

#include "engine/core/SceneObject.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;
using Engine::Vector3;

// A curve held at 1 keeps a shake at full strength throughout, so offsets can be predicted without
// a fade.
const Engine::AnimationCurve FULL = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
const Vector3 REST{3.0f, 4.0f, 5.0f};

class ShakerTest : public ::testing::Test {
protected:
	ShakerTest() {
		m_Loop.Step();
		// Set after the Shaker was added and had a frame, so the resting place must be taken when
		// a shake begins. A place other than the origin shows that the object really returns to
		// it.
		m_Object.transform().SetLocalPosition(REST);
	}

	// The offset a shake of strength makes from the next two draws.
	static Vector3 Draw(const float strength) {
		// Two statements fix the order of the draws, x before y; C++ leaves the order of
		// constructor arguments open. A draw of 0.75 at strength 10 gives an offset of 2.5.
		const float r1 = Engine::SharedRandom::Value();
		const float r2 = Engine::SharedRandom::Value();
		return Vector3(r1 - 0.5f, r2 - 0.5f, 0.0f) * strength;
	}

	Engine::Testing::TestLoop m_Loop{0.1f};
	SceneObject& m_Object = SceneObject::Create("Shaken");
	Shaker& m_Shaker = m_Object.AddComponent<Shaker>();
};

TEST_F(ShakerTest, AdditiveShakesAddUpAndAPlainOneRestartsThenTheObjectRestsExactly) {
	// Each shake draws when started, between frames, and again in the next frame, which applies all four draws.
	Engine::SharedRandom::SetSeed(5);
	const Vector3 first = Draw(10.0f);
	const Vector3 second = Draw(20.0f);
	const Vector3 firstAgain = Draw(10.0f);
	const Vector3 secondAgain = Draw(20.0f);
	// Back to the same seed, so the shaker meets the very numbers drawn above.
	Engine::SharedRandom::SetSeed(5);
	m_Shaker.Shake(1.0f, 10.0f, &FULL, true);
	m_Shaker.Shake(1.0f, 20.0f, &FULL, true);
	m_Loop.Step();
	const Vector3 added = m_Object.transform().localPosition() - REST;
	EXPECT_NEAR(added.x, first.x + second.x + firstAgain.x + secondAgain.x, 1e-4f);
	EXPECT_NEAR(added.y, first.y + second.y + firstAgain.y + secondAgain.y, 1e-4f);
	EXPECT_EQ(m_Shaker.ShakesInProgress(), 2);

	m_Shaker.Shake(0.3f, 30.0f, &FULL, false);
	EXPECT_EQ(m_Shaker.ShakesInProgress(), 1) << "the running ones stopped";
	EXPECT_EQ(m_Object.transform().localPosition(), REST) << "reset before the new one";
	// Five frames of 0.1 s outlast the shake of 0.3 s.
	m_Loop.Step(5);
	EXPECT_EQ(m_Shaker.ShakesInProgress(), 0);
	EXPECT_EQ(m_Object.transform().localPosition(), REST);
}

TEST(CameraShaker, ShiftsTheProjectionNeverTheTransformAndGivesTheComputedOneBack) {
	Engine::Testing::TestLoop loop{0.1f};
	loop.Step();
	SceneObject& object = SceneObject::Create("Camera");
	Engine::Camera& camera = object.AddComponent<Engine::Camera>();
	Shaker& shaker = object.AddComponent<Shaker>();
	const Engine::Matrix4x4 computed = camera.projectionMatrix();
	shaker.Shake(0.5f, 1000.0f, &FULL);
	loop.Step();
	EXPECT_EQ(object.transform().localPosition(), Vector3::zero);
	// The shift is random, so it is enough that one of the two entries has left zero.
	const bool shifted = camera.projectionMatrix()(0, 2) != 0.0f || camera.projectionMatrix()(1, 2) != 0.0f;
	EXPECT_TRUE(shifted);
	loop.Step(6);
	EXPECT_EQ(object.transform().localPosition(), Vector3::zero);
	for (int row = 0; row < 4; ++row) {
		for (int column = 0; column < 4; ++column) {
			// Compared exactly: taking the shift off again by subtraction could leave a rounding
			// error.
			EXPECT_EQ(camera.projectionMatrix()(row, column), computed(row, column));
		}
	}
}

TEST(CameraObliqueness, SetsTheShiftEntriesAsWorkedByHand) {
	Engine::Testing::TestLoop loop;
	Engine::Camera& camera = SceneObject::Create("Camera").AddComponent<Engine::Camera>();
	camera.SetFieldOfView(90.0f);
	camera.SetNearClipPlane(0.5f);
	// h = 2 x 0.5 x tan(45 degrees) = 1.
	Shaker::OffsetCameraObliqueness(camera, 0.1f, 0.2f);
	// The same call twice. The vertical entry is 2 x 0.2 / 1 = 0.4, and adding the shifts up would
	// give 0.8.
	Shaker::OffsetCameraObliqueness(camera, 0.1f, 0.2f);
	EXPECT_NEAR(camera.projectionMatrix()(0, 2), 0.2f / camera.aspect(), 1e-5f) << "set, not added";
	EXPECT_NEAR(camera.projectionMatrix()(1, 2), 0.4f, 1e-5f);
}
} // namespace
} // namespace Tarvo::Widgets
