/*
 * Checks the 3D rigidbody against numbers worked out by hand: free fall and landing with the
 * contact callbacks, the force modes, bodies or axes that must not react, and pushing and
 * teleporting. The tests create a TestLoop before any box and then read positions, velocities and
 * logged contacts after whole steps, because a force takes effect at the next step and not at the
 * call. The expected values rest on STEP and GRAVITY, so changing either one means working the
 * literal numbers out again.
 */
#include "PhysicsScene.h"

#include "engine/physics/Physics.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {
using Testing::BodyKind;
using Testing::ContactLog;
using Testing::MakeBox;

constexpr float GRAVITY = 9.81f;
constexpr float STEP = 0.02f;
} // namespace

TEST(RigidbodyFall, FallsUnderGravityAndLandsOnTheStaticBox) {
	Testing::TestLoop loop{STEP};
	MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
	BoxCollider& crate = MakeBox("Crate", {0, 5.5f, 0}, {1, 1, 1}, BodyKind::Dynamic);
	ContactLog& log = crate.sceneObject().AddComponent<ContactLog>();

	// Velocity first, then position, per step: after n steps the drop is g dt^2 n(n+1)/2.
	loop.Step(10);
	// For n = 10 the sum n(n+1)/2 is 55, so the drop is 9.81 * 0.0004 * 55 = 0.216 and the crate
	// stands near 5.284.
	EXPECT_NEAR(crate.transform().position().y, 5.5f - GRAVITY * STEP * STEP * 55.0f, 1e-3f);
	EXPECT_NEAR(crate.attachedRigidbody()->velocity().y, -GRAVITY * STEP * 10.0f, 1e-3f);
	EXPECT_EQ(log.Count("CollisionEnter"), 0);

	// The 4.5 units to the ground take about 0.96 s; two seconds leave it resting on the top face (y 0.5).
	loop.Step(90);
	// The rest height is the ground's top face at 0.5 plus half the crate's height, 0.5.
	EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
	EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-3f);
	EXPECT_NEAR(crate.attachedRigidbody()->velocity().y, 0.0f, 0.05f);
	ASSERT_EQ(log.Count("CollisionEnter"), 1);
	EXPECT_EQ(log.Entries.front().Other, "Ground");
	// By the sum above, 4.5 units are covered during step 48, which leaves about 52 of the 100
	// steps for stays; 40 allows some slack.
	EXPECT_GT(log.Count("CollisionStay"), 40);
	EXPECT_EQ(log.Count("CollisionExit"), 0);

	const Collision& landing = log.Collisions.front();
	EXPECT_EQ(landing.sceneObject().name(), "Ground");
	EXPECT_EQ(landing.rigidbody(), nullptr);
	// It hit at about g * 0.96 s: the ground comes up at it at about 9.4 units per second.
	EXPECT_NEAR(landing.relativeVelocity().y, 9.4f, 0.3f);
	ASSERT_GT(landing.contactCount(), 0);
	for (const ContactPoint& contact : landing.contacts()) {
		EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);
		// Within the step of travel (0.19) it sank into the face before the contact was found.
		EXPECT_NEAR(contact.point.y, 0.5f, 0.1f);
		EXPECT_LE(std::abs(contact.point.x), 0.51f);
		EXPECT_EQ(contact.thisCollider.Get(), &crate);
	}
}

TEST(RigidbodyForces, EachModeChangesVelocityAsItsUnitsSay) {
	const struct Case {
		const char* Name;
		ForceMode Mode;
		float ExpectedVelocity;
	} cases[] = {
	    {"impulse: 4 N s on 2 kg", ForceMode::Impulse, 2.0f},
	    {"velocity change ignores the mass", ForceMode::VelocityChange, 4.0f},
	    {"force: 4 N on 2 kg over one 0.02 s step", ForceMode::Force, 0.04f},
	    {"acceleration: 4 m/s^2 over one step", ForceMode::Acceleration, 0.08f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Testing::TestLoop loop{STEP};
		// A fresh body for each case keeps the velocity of one mode out of the next.
		Rigidbody& body = *MakeBox("Body", {0, 0, 0}, {1, 1, 1}, BodyKind::Dynamic).attachedRigidbody();
		body.SetMass(2.0f);
		body.SetUseGravity(false);
		loop.Step();
		body.AddForce({4, 0, 0}, c.Mode);
		EXPECT_FLOAT_EQ(body.velocity().x, 0.0f) << "applies at the next step, not at once";
		loop.Step();
		EXPECT_NEAR(body.velocity().x, c.ExpectedVelocity, 1e-4f);
		loop.Step();
		// All four modes expect the velocity to be kept: without gravity nothing slows the body,
		// and a force that went on acting would show as growth, 0.08 instead of 0.04 for Force.
		const float kept = c.Mode == ForceMode::Force || c.Mode == ForceMode::Acceleration ? c.ExpectedVelocity : 0.0f;
		EXPECT_NEAR(body.velocity().x,
		            c.Mode == ForceMode::Impulse || c.Mode == ForceMode::VelocityChange ? c.ExpectedVelocity : kept,
		            1e-4f)
		    << "a force acts for one step only";
	}
}

TEST(RigidbodyForces, KinematicBodiesIgnoreForcesAndFrozenAxesStayPut) {
	Testing::TestLoop loop{STEP};
	Rigidbody& kinematic = *MakeBox("Kinematic", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic).attachedRigidbody();
	Rigidbody& frozen = *MakeBox("Frozen", {5, 0, 0}, {1, 1, 1}, BodyKind::Dynamic).attachedRigidbody();
	frozen.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
	kinematic.AddForce({0, 10, 0}, ForceMode::VelocityChange);
	frozen.AddForce({1, 0, 0}, ForceMode::VelocityChange);
	frozen.AddTorque({0, 0, 5}, ForceMode::VelocityChange);
	loop.Step(10);
	EXPECT_EQ(kinematic.transform().position(), Vector3(0, 0, 0));
	EXPECT_FLOAT_EQ(frozen.transform().position().y, 0.0f) << "gravity acts only along free axes";
	// A velocity change of 1 unit per second over ten steps of 0.02 s moves it 0.2, from 5 to 5.2.
	EXPECT_NEAR(frozen.transform().position().x, 5.0f + 10.0f * STEP, 1e-4f);
	EXPECT_LT(Quaternion::Angle(frozen.transform().rotation(), Quaternion::identity), 1e-3f);
}

TEST(RigidbodyMove, KinematicMovePushesADynamicBodyAndTransformWritesTeleport) {
	Testing::TestLoop loop{STEP};
	// Without gravity the crate stays level with the pusher, so only the push and the later
	// teleport can move it.
	Physics::SetGravity(Vector3::zero);
	Rigidbody& pusher = *MakeBox("Pusher", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic).attachedRigidbody();
	Rigidbody& crate = *MakeBox("Crate", {1.2f, 0, 0}, {1, 1, 1}, BodyKind::Dynamic).attachedRigidbody();
	for (int step = 1; step <= 20; ++step) {
		pusher.MovePosition({0.1f * static_cast<float>(step), 0, 0});
		loop.Step();
	}
	EXPECT_FLOAT_EQ(pusher.transform().position().x, 2.0f);
	// The pusher's face ends at 2.5, which puts the centre of a crate touching it at 3.0; the
	// bound leaves 0.1 for overlap.
	EXPECT_GT(crate.transform().position().x, 2.9f) << "pushed ahead of the pusher's face";

	crate.transform().SetPosition({0, 10, 0});
	loop.Step();
	EXPECT_NEAR(crate.transform().position().y, 10.0f, 0.1f);
}
} // namespace Engine
