/*
 * Checks the spring arithmetic, presses, collisions, settings and turntable on tiny meshes without
 * a display. The steps read the engine's frame time, so RunInFrame passes the work to a probe
 * component that executes it inside a frame with the chosen delta. MakeJelly returns a jelly that
 * has already been through one frame, so its vertex list is filled. Expected values are worked out
 * by hand and compared within a small tolerance.
 */
#include "procedural/jelly/JellyVertex.h"
#include "procedural/jelly/Jellyfier.h"
#include "procedural/jelly/Rotator.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {
using Engine::SceneObject;
using Engine::Vector3;
using Tarvo::JellyPhysics::Jellyfier;
using Tarvo::JellyPhysics::JellyVertex;

void ExpectVector(const Vector3& actual, const Vector3& expected) {
	EXPECT_NEAR(actual.x, expected.x, 1e-5f);
	EXPECT_NEAR(actual.y, expected.y, 1e-5f);
	EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Runs work inside the next frame's Update, where the frame time is the loop's delta.
class InFrame : public Engine::Behaviour {
public:
	std::function<void()> Work;

protected:
	void Update() override {
		if (Work) {
			// The work is taken out and the member cleared before the call, so it runs in one
			// frame only and could itself queue new work. The explicit null is needed because a
			// moved-from std::function has an unspecified state.
			std::function<void()> work = std::move(Work);
			Work = nullptr;
			work();
		}
	}
};

class JellyTest : public ::testing::Test {
protected:
	void RunInFrame(std::function<void()> work, const float deltaTime = 0.02f) {
		// The delta stays in force after the call, so later plain steps use it as well.
		m_Loop.SetDeltaTime(deltaTime);
		m_Probe->Work = std::move(work);
		m_Loop.Step(1);
	}

	// A jelly of three vertices (with UVs unless asked not to) at position, started.
	Jellyfier& MakeJelly(const Vector3& position, const bool withUvs = true) {
		SceneObject& object = SceneObject::Create("Jelly");
		object.transform().SetPosition(position);
		auto mesh = std::make_shared<Engine::Mesh>();
		mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
		if (withUvs) {
			mesh->SetUVs({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}});
		}
		mesh->SetTriangles({0, 2, 1});
		// The filter gets its mesh before the Jellyfier is added, because the Jellyfier looks for
		// both in its Awake.
		object.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
		Jellyfier& jelly = object.AddComponent<Jellyfier>();
		jelly.SetBounceSpeed(4.0f);
		jelly.SetStiffness(1.0f);
		jelly.SetFallForce(10.0f);
		// The settings are already valid by this frame, so nothing is reported, and Start fills
		// the vertex list that tests read.
		m_Loop.Step(1);
		return jelly;
	}

	// Declared first so that the loop exists before the probe object is created.
	Engine::Testing::TestLoop m_Loop{0.02f};
	InFrame* m_Probe = &SceneObject::Create("Probe").AddComponent<InFrame>();
};

TEST_F(JellyTest, OneVertexStepFromRestDisplacementAndALongFrame) {
	const Vector3 rest{1.0f, 2.0f, 3.0f};
	const Vector3 d{0.5f, 0.0f, -0.25f};
	const struct Case {
		const char* Name;
		// Start is the position before the step and Velocity the one expected after it. In the
		// last case the damping factor is 1 - 5 x 0.5 = -1.5, which is held at 0.
		Vector3 Start;
		float Bounce, Stiffness, DeltaTime;
		Vector3 Velocity;
	} cases[] = {
	    {"at rest stays at rest", rest, 7.0f, 3.0f, 0.02f, Vector3::zero},
	    {"displaced, stiffness 0: -d x bounce x dt", rest + d, 4.0f, 0.0f, 0.02f, d * (-4.0f * 0.02f)},
	    {"stiffness 1 damps by 1 - dt", rest + d, 4.0f, 1.0f, 0.02f, d * (-4.0f * 0.02f * 0.98f)},
	    {"a 0.5 s frame with stiffness 5 stops instead of swinging back", rest + d, 4.0f, 5.0f, 0.5f, Vector3::zero},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		JellyVertex vertex(0, rest, c.Start, Vector3::zero);
		RunInFrame(
		    [&] {
			    vertex.UpdateVelocity(c.Bounce);
			    vertex.Settle(c.Stiffness);
			    vertex.Move();
		    },
		    c.DeltaTime);
		ExpectVector(vertex.GetCurrentVelocity(), c.Velocity);
		// The move uses the new velocity, not the old zero one. In the second case x goes from a
		// displacement of 0.5 to 0.5 - 0.04 x 0.02 = 0.4992.
		ExpectVector(vertex.GetCurrentVertexPosition(), c.Start + c.Velocity * c.DeltaTime);
	}
}

TEST_F(JellyTest, LongFramesNeverGrowTheWobble) {
	Jellyfier& jelly = MakeJelly(Vector3::zero);
	// With 0.5 s frames this stiffness brings the damping factor to its floor of 0, so each long
	// frame ends with the vertices stopped.
	jelly.SetStiffness(5.0f);
	RunInFrame([&] { jelly.ApplyPressureToPoint({0.3f, 0.3f, -1.0f}, 500.0f); });
	float largest = 0.0f;
	for (const JellyVertex& vertex : jelly.JellyVertices()) {
		largest = std::max(largest, vertex.GetCurrentDisplacement().magnitude());
	}
	// Without a real displacement from the press, the comparisons below would prove nothing.
	ASSERT_GT(largest, 0.0f);
	for (int frame = 0; frame < 20; ++frame) {
		// The work is empty; the call only serves to run a frame with the long delta.
		RunInFrame([] {}, 0.5f);
		for (const JellyVertex& vertex : jelly.JellyVertices()) {
			EXPECT_LE(vertex.GetCurrentDisplacement().magnitude(), largest + 1e-5f) << "frame " << frame;
		}
	}
}

TEST_F(JellyTest, APressOnAVertexOwnPositionLeavesItAndPushesTheOthersAway) {
	// The offset position makes world and local coordinates differ, so the test fails if the point
	// is not brought into the jelly's frame.
	Jellyfier& jelly = MakeJelly({2.0f, 0.0f, 0.0f});
	// World (2, 0, 0) is vertex 0 in the jelly's frame.
	RunInFrame([&] { jelly.ApplyPressureToPoint({2.0f, 0.0f, 0.0f}, 10.0f); });
	const std::vector<JellyVertex>& vertices = jelly.JellyVertices();
	ExpectVector(vertices[0].GetCurrentVertexPosition(), Vector3::zero);
	// Vertex 1 at distance 1 along +x: velocity 10 / (1 + 1) x 0.02 = 0.1, then spring and settle in the next frame.
	EXPECT_GT(vertices[1].GetCurrentVertexPosition().x, 1.0f);
	// Vertex 2 lies at distance 1 along +y and gets the same push as vertex 1, only in its own
	// direction.
	EXPECT_GT(vertices[2].GetCurrentVertexPosition().y, 1.0f);
	// The deformed positions must also reach the mesh that is drawn, not just the springs.
	EXPECT_EQ(jelly.sceneObject().GetComponent<Engine::MeshFilter>()->sharedMesh()->vertices()[1],
	          vertices[1].GetCurrentVertexPosition());
}

TEST_F(JellyTest, CollisionsPressAtTheScaledContactWithTheBodySpeed) {
	SceneObject& other = SceneObject::Create("Other");
	Engine::BoxCollider& otherCollider = other.AddComponent<Engine::BoxCollider>();
	const Vector3 contact{0.0f, 0.0f, -1.0f};
	const struct Case {
		const char* Name;
		bool Body;
		float Speed;
	} cases[] = {{"no rigid body: the fall force alone", false, 0.0f}, {"a body moving at 3", true, 3.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Jellyfier& jelly = MakeJelly(Vector3::zero);
		jelly.SetFriction(0.5f);
		Engine::Rigidbody* body = nullptr;
		if (c.Body) {
			body = &jelly.sceneObject().AddComponent<Engine::Rigidbody>();
			// Without gravity the body's speed is exactly the one set inside the frame.
			body->SetUseGravity(false);
		}
		Vector3 velocity;
		RunInFrame([&] {
			// Set after this frame's physics step, so the jelly has not moved yet.
			if (body != nullptr) {
				body->SetVelocity({0.0f, c.Speed, 0.0f});
			}
			const Engine::Collision collision(otherCollider, {Engine::ContactPoint{contact}}, Vector3::zero);
			jelly.OnCollisionEnter(collision);
			// Read straight after the collision, before the jelly's own Update can pull or damp
			// the velocity.
			velocity = jelly.JellyVertices()[0].GetCurrentVelocity();
		});
		// Pressed at (0, 0, -1.5); vertex 0 is 1.5 from it along +z.
		const float pressure = 10.0f * (1.0f + c.Speed * c.Speed);
		// The squared distance is 1.5 x 1.5 = 2.25. Pressure 10 without a body gives about 0.0615,
		// and pressure 100 at speed 3 gives about 0.615.
		ExpectVector(velocity, {0.0f, 0.0f, pressure / (1.0f + 2.25f) * 0.02f});
		Engine::Object::DestroyImmediate(&jelly.sceneObject());
	}
}

TEST_F(JellyTest, PlaceholderSettingsAreReportedOnceAndKeepTheMeshAtRest) {
	Engine::Testing::LogCapture log;
	SceneObject& object = SceneObject::Create("Unset");
	auto mesh = std::make_shared<Engine::Mesh>();
	mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
	object.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
	Jellyfier& jelly = object.AddComponent<Jellyfier>();
	// Bounce speed and stiffness are still -1, so this first frame logs the error; the six frames
	// after it must stay silent.
	m_Loop.Step(1);
	RunInFrame([&] { jelly.ApplyPressureToPoint({0.5f, 0.0f, -1.0f}, 50.0f); });
	m_Loop.Step(5);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[Jellyfier]"), 1);
	const std::shared_ptr<Engine::Mesh>& own = object.GetComponent<Engine::MeshFilter>()->sharedMesh();
	// The press above would have moved this vertex if the springs had been stepped.
	ExpectVector(own->vertices()[1], {1.0f, 0.0f, 0.0f});
	EXPECT_EQ(mesh->vertices()[1], (Vector3{1.0f, 0.0f, 0.0f})) << "the authored mesh is never touched";
}

TEST_F(JellyTest, AMeshWithoutUvsWobblesWithoutWarningsAndAnEmptyMeshIsFine) {
	Engine::Testing::LogCapture log;
	Jellyfier& plain = MakeJelly(Vector3::zero, false);
	RunInFrame([&] { plain.ApplyPressureToPoint({0.2f, 0.2f, -1.0f}, 20.0f); });
	m_Loop.Step(3);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[Mesh]"), 0);
	const std::shared_ptr<Engine::Mesh>& mesh = plain.sceneObject().GetComponent<Engine::MeshFilter>()->sharedMesh();
	// Normals need only positions and triangles, so they are still rebuilt, while the tangents are
	// left out for lack of UVs.
	EXPECT_EQ(mesh->normals().size(), 3u);
	EXPECT_TRUE(mesh->tangents().empty());

	SceneObject& empty = SceneObject::Create("Empty");
	// With no vertices the UV and vertex counts are both 0 and therefore equal, so it is the
	// separate check for emptiness that skips the tangents.
	empty.AddComponent<Engine::MeshFilter>().SetSharedMesh(std::make_shared<Engine::Mesh>());
	Jellyfier& none = empty.AddComponent<Jellyfier>();
	none.SetBounceSpeed(1.0f);
	none.SetStiffness(1.0f);
	m_Loop.Step(2);
	EXPECT_TRUE(none.JellyVertices().empty());
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, ""), 0);
}

TEST_F(JellyTest, TheTurntableTurnsFiftyDegreesASecondAboutWorldUp) {
	SceneObject& table = SceneObject::Create("Table");
	// The tilt tells the two axes apart: turning about the object's own up axis would change the
	// height of its forward direction.
	table.transform().SetEulerAngles({30.0f, 0.0f, 0.0f});
	table.AddComponent<Tarvo::JellyPhysics::Demo::Rotator>();
	m_Loop.Step(11);
	// Started in frame 1, turned in frames 1 to 11.
	const Vector3 forward = table.transform().forward();
	// Dropping y leaves the heading alone, which can then be compared with 11 frames x 1 degree.
	const Vector3 flat = Vector3{forward.x, 0.0f, forward.z}.normalized();
	EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, flat, Vector3::up), 11 * 0.02f * 50.0f, 1e-3f);
	// A pitch of 30 degrees points forward downwards by sin 30 = 0.5.
	EXPECT_NEAR(forward.y, -0.5f, 1e-4f) << "the tilt about x stays";
}
} // namespace
