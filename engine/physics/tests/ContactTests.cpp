/*
 * Checks which objects hear trigger and collision callbacks and in which frame, how layers filter
 * contacts, and how fixed joints hold and break. Each test creates its TestLoop before any object,
 * builds a scene, steps the loop and then reads positions or the entries a ContactLog has
 * gathered. Frames count from 1 for the first step, so an expected frame number is also a number
 * of steps. The expected falls and speeds rest on a fixed step of 0.02 seconds.
 */
#include "PhysicsScene.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {
using Testing::BodyKind;
using Testing::ContactLog;
using Testing::MakeBox;

/// Destroys at once whatever enters its trigger.
class Killer final : public Behaviour {
public:
	// The other object goes in the middle of the callbacks, before its own side of the contact has
	// been told.
	void OnTriggerEnter(Collider& other) override { Object::DestroyImmediate(&other.sceneObject()); }
};

/// Throws from every trigger enter it hears.
class Thrower final : public Behaviour {
public:
	// The name in the message lets a test count the log line for a given pair.
	void OnTriggerEnter(Collider& other) override { throw std::runtime_error("enter of " + other.name()); }
};

/// Steps the loop once per position, moving the body there with MovePosition first.
void MoveThrough(Testing::TestLoop& loop, Rigidbody& body, const float from, const float stride, const int steps) {
	for (int step = 1; step <= steps; ++step) {
		// Each target is worked out from the start instead of added to the last one, so rounding
		// errors do not pile up. The first step already moves one stride.
		body.MovePosition({from + stride * static_cast<float>(step), 0, 0});
		loop.Step();
	}
}
} // namespace

TEST(Triggers, AKinematicBodyMovedThroughATriggerEntersOnceStaysWhileInsideAndExitsOnce) {
	Testing::TestLoop loop;
	BoxCollider& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, BodyKind::Static, true);
	BoxCollider& wagon = MakeBox("Wagon", {-5, 0, 0}, {1, 1, 1}, BodyKind::Kinematic);
	ContactLog& zoneLog = zone.sceneObject().AddComponent<ContactLog>();
	ContactLog& wagonLog = wagon.sceneObject().AddComponent<ContactLog>();

	// x = -5 + 0.3 k overlaps the zone (|x| < 1.5) for k = 12 (x -1.4) to k = 21 (x 1.3): frames 12 to 21.
	MoveThrough(loop, *wagon.attachedRigidbody(), -5.0f, 0.3f, 35);
	for (const ContactLog* log : {&zoneLog, &wagonLog}) {
		// An assert, because front() and back() below need a log that is not empty.
		ASSERT_EQ(log->Count("TriggerEnter"), 1);
		// Ten frames inside, 12 to 21, are one enter and nine stays; at frame 22 x is 1.6, past
		// the 1.5 limit, which gives the exit.
		EXPECT_EQ(log->Count("TriggerStay"), 9);
		EXPECT_EQ(log->Count("TriggerExit"), 1);
		EXPECT_EQ(log->Count("CollisionEnter"), 0);
		EXPECT_EQ(log->Entries.front().What, "TriggerEnter");
		EXPECT_EQ(log->Entries.front().Frame, 12);
		EXPECT_EQ(log->Entries.back().What, "TriggerExit");
		EXPECT_EQ(log->Entries.back().Frame, 22);
	}
	EXPECT_EQ(zoneLog.Entries.front().Other, "Wagon");
	EXPECT_EQ(wagonLog.Entries.front().Other, "Zone");
}

TEST(Triggers, ATriggerMovedByItsTransformIsTestedWhereItWasPutAndStaticPairsStaySilent) {
	Testing::TestLoop loop;
	BoxCollider& zone = MakeBox("Zone", {10, 0, 0}, {2, 2, 2}, BodyKind::Static, true);
	MakeBox("Wagon", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic);
	MakeBox("Rock", {10, 0, 0}, {1, 1, 1});
	ContactLog& zoneLog = zone.sceneObject().AddComponent<ContactLog>();
	loop.Step();
	EXPECT_TRUE(zoneLog.Entries.empty()) << "a static collider inside a static trigger is no contact";

	// The zone now spans x -0.5 to 1.5, over the whole wagon and away from the rock. A single
	// entry afterwards also shows that no exit came for the rock.
	zone.transform().SetPosition({0.5f, 0, 0});
	loop.Step();
	ASSERT_EQ(zoneLog.Entries.size(), 1u);
	EXPECT_EQ(zoneLog.Entries.front().What, "TriggerEnter");
	EXPECT_EQ(zoneLog.Entries.front().Other, "Wagon");
	EXPECT_EQ(zoneLog.Entries.front().Frame, 1 + 1);
}

TEST(Triggers, AStaticTriggerAtRestKeepsItsStayAndIsFoundWhereverItIsMovedAfterResting) {
	Testing::TestLoop loop;
	BoxCollider& zone = MakeBox("Zone", {10, 0, 0}, {2, 2, 2}, BodyKind::Static, true);
	MakeBox("Wagon", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic);
	ContactLog& zoneLog = zone.sceneObject().AddComponent<ContactLog>();
	// Each call takes four steps, and the move shows in the fourth, so the three calls report
	// their changes in frames 4, 8 and 12.
	const auto restThenMove = [&](const Vector3& position) {
		loop.Step(3);
		zone.transform().SetPosition(position);
		loop.Step();
	};
	// Each move comes after three steps at rest: onto the wagon, away, onto it from the other side.
	restThenMove({0.5f, 0, 0});
	EXPECT_EQ(zoneLog.Count("TriggerEnter"), 1);
	EXPECT_EQ(zoneLog.Entries.back().Frame, 4);
	restThenMove({10, 0, 0});
	EXPECT_EQ(zoneLog.Count("TriggerStay"), 3) << "a resting trigger still hears the wagon in it";
	EXPECT_EQ(zoneLog.Count("TriggerExit"), 1);
	EXPECT_EQ(zoneLog.Entries.back().Frame, 8);
	restThenMove({-0.5f, 0, 0});
	EXPECT_EQ(zoneLog.Count("TriggerEnter"), 2);
	EXPECT_EQ(zoneLog.Entries.back().What, "TriggerEnter");
	EXPECT_EQ(zoneLog.Entries.back().Frame, 12);
	// One enter at frame 4, stays at 5 to 7, an exit at 8 and an enter at 12 make six; the rest at
	// x 10 adds nothing.
	EXPECT_EQ(zoneLog.Entries.size(), 6u);
}

TEST(Triggers, ABodyLeavingWithoutExitGetsNoCallbackAfterwards) {
	const struct Case {
		const char* Name;
		// Plain function pointers work here because the lambdas capture nothing; their addresses
		// also tell the cases apart further down.
		void (*Remove)(BoxCollider& wagon);
	} cases[] = {
	    {"destroyed at once", [](BoxCollider& wagon) { Object::DestroyImmediate(&wagon.sceneObject()); }},
	    {"destroyed at the end of the frame", [](BoxCollider& wagon) { Object::Destroy(&wagon.sceneObject()); }},
	    {"collider disabled", [](BoxCollider& wagon) { wagon.SetEnabled(false); }},
	    {"object deactivated", [](BoxCollider& wagon) { wagon.sceneObject().SetActive(false); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Testing::TestLoop loop;
		BoxCollider& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, BodyKind::Static, true);
		BoxCollider& wagon = MakeBox("Wagon", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic);
		ContactLog& zoneLog = zone.sceneObject().AddComponent<ContactLog>();
		loop.Step(2);
		ASSERT_EQ(zoneLog.Count("TriggerEnter"), 1);
		c.Remove(wagon);
		// Emptied after the removal, so the counts below cover just the three steps that follow.
		zoneLog.Entries.clear();
		loop.Step(3);
		EXPECT_EQ(zoneLog.Count("TriggerExit"), 0);
		// Object::Destroy, the second case, leaves the wagon in place until its frame ends, so the
		// first of the three steps still reports one stay. The other removals take effect before
		// that step.
		EXPECT_EQ(zoneLog.Count("TriggerStay"), 0 + (c.Remove == cases[1].Remove ? 1 : 0))
		    << "a deferred destroy is still in the world for the rest of its frame";
	}
}

TEST(Triggers, AnObjectDestroyedByAnEarlierCallbackNeverHearsItsOwn) {
	Testing::TestLoop loop;
	BoxCollider& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, BodyKind::Static, true);
	zone.sceneObject().AddComponent<Killer>();
	BoxCollider& wagon = MakeBox("Wagon", {-5, 0, 0}, {1, 1, 1}, BodyKind::Kinematic);
	const Handle<ContactLog> wagonLog(wagon.sceneObject().AddComponent<ContactLog>());
	// A handle and not a reference, since the object should be gone when it is tested; the handle
	// then converts to false.
	const Handle<SceneObject> wagonObject(wagon.sceneObject());
	// The wagon starts outside at x -5 and gets in during the first step, so its first contact
	// comes with both objects alive.
	wagon.attachedRigidbody()->MovePosition(Vector3::zero);
	loop.Step(3);
	EXPECT_FALSE(wagonObject) << "the zone, created first, hears the contact first and destroys the wagon";
}

TEST(Triggers, AThrowingCallbackIsLoggedAndTheStepsOtherEnterEventsStillArrive) {
	Testing::TestLoop loop;
	BoxCollider& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, BodyKind::Static, true);
	// Sits on the same object as the log and is added before it, so the log's counts also show
	// that a throw does not silence the next component.
	zone.sceneObject().AddComponent<Thrower>();
	ContactLog& zoneLog = zone.sceneObject().AddComponent<ContactLog>();
	std::vector<ContactLog*> wagons;
	// Boxes 0.5 wide at a spacing of 0.6 leave gaps of 0.1 between the wagons, and all three fit
	// inside the zone, which reaches to z 1 on both sides.
	for (const float z : {-0.6f, 0.0f, 0.6f}) {
		BoxCollider& wagon = MakeBox("Wagon", {-5, 0, z}, {0.5f, 0.5f, 0.5f}, BodyKind::Kinematic);
		wagons.push_back(&wagon.sceneObject().AddComponent<ContactLog>());
		wagon.attachedRigidbody()->MovePosition({0, 0, z});
	}
	const Testing::LogCapture log;
	loop.Step(3);
	// Each pair entered once, in the same step, and stays: none was dropped by the throw before it.
	EXPECT_EQ(zoneLog.Count("TriggerEnter"), 3);
	// All three pairs enter in the first step and stay for the other two: 3 times 2. Each wagon's
	// own log sees two of them.
	EXPECT_EQ(zoneLog.Count("TriggerStay"), 6);
	for (const ContactLog* wagon : wagons) {
		EXPECT_EQ(wagon->Count("TriggerEnter"), 1);
		EXPECT_EQ(wagon->Count("TriggerStay"), 2);
	}
	EXPECT_EQ(log.Count(LogType::Exception, "[Physics] trigger callback of Zone: enter of Wagon"), 3);
}

TEST(Collisions, TheRigidBodysObjectHearsContactsOfItsChildColliders) {
	Testing::TestLoop loop;
	MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
	SceneObject& train = SceneObject::Create("Train");
	train.transform().SetPosition({0, 3, 0});
	// The body sits on the parent, which has no collider of its own, so whatever the train hears
	// comes through the wheel.
	train.AddComponent<Rigidbody>();
	ContactLog& trainLog = train.AddComponent<ContactLog>();
	SceneObject& wheel = SceneObject::Create("Wheel");
	wheel.transform().SetParent(&train.transform(), false);
	wheel.transform().SetLocalPosition({0, -1, 0});
	SphereCollider& sphere = wheel.AddComponent<SphereCollider>();
	ContactLog& wheelLog = wheel.AddComponent<ContactLog>();
	// 60 steps are 1.2 seconds. The fall of one unit takes about 0.45, which leaves the rest for
	// settling.
	loop.Step(60);
	EXPECT_EQ(sphere.attachedRigidbody(), train.GetComponent<Rigidbody>());
	EXPECT_NEAR(train.transform().position().y, 2.0f, 0.02f) << "the wheel (radius 0.5, 1 below) rests on y 0.5";
	// The same contact is reported to the body's object and to the collider's object, once each.
	EXPECT_EQ(trainLog.Count("CollisionEnter"), 1);
	EXPECT_EQ(wheelLog.Count("CollisionEnter"), 1);
}

TEST(Collisions, ABodyAddedOrRemovedLaterTakesTheCollidersWithItAndLateListenersHearTheRest) {
	Testing::TestLoop loop;
	MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
	SceneObject& train = SceneObject::Create("Train");
	train.transform().SetPosition({0, 3, 0});
	SceneObject& wheel = SceneObject::Create("Wheel");
	wheel.transform().SetParent(&train.transform(), false);
	BoxCollider& box = wheel.AddComponent<BoxCollider>();
	// With no body on it or its parent the wheel is a static collider, so it must hang at y 3
	// without falling.
	loop.Step(5);
	EXPECT_EQ(box.attachedRigidbody(), nullptr);
	EXPECT_FLOAT_EQ(train.transform().position().y, 3.0f);

	// A body on the parent after the collider took part: the wheel falls with it and lands on the ground (top 0.5).
	Rigidbody& body = train.AddComponent<Rigidbody>();
	// The two units down to y 1 take about 0.64 of these 1.8 seconds, so the wheel is at rest when
	// the listener is added.
	loop.Step(90);
	EXPECT_EQ(box.attachedRigidbody(), &body);
	EXPECT_NEAR(train.transform().position().y, 1.0f, 0.02f);
	ContactLog& trainLog = train.AddComponent<ContactLog>();
	loop.Step(3);
	EXPECT_EQ(trainLog.Count("CollisionStay"), 3) << "a listener added while touching hears the stays";

	// Without the body the wheel is a static collider of its own, and the train hears it no more.
	Object::DestroyImmediate(&body);
	loop.Step(3);
	EXPECT_EQ(box.attachedRigidbody(), nullptr);
	// Still the three stays from before: losing the body brought the train neither a further stay
	// nor an exit.
	EXPECT_EQ(trainLog.Entries.size(), 3u);
}

TEST(Layers, NamesMasksAndTheCollisionMatrix) {
	Testing::TestLoop loop;
	EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
	EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
	EXPECT_EQ(LayerMask::NameToLayer("EjectedPassenger"), -1);
	LayerMask::SetLayerName(9, "EjectedPassenger");
	EXPECT_EQ(LayerMask::NameToLayer("EjectedPassenger"), 9);
	EXPECT_EQ(LayerMask::LayerToName(9), "EjectedPassenger");
	// A name without a layer, here Nowhere, adds no bit to the mask.
	EXPECT_EQ(LayerMask::GetMask({"Default", "EjectedPassenger", "Nowhere"}), (1 << 0) | (1 << 9));

	MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
	BoxCollider& kept = MakeBox("Kept", {-2, 3, 0}, {1, 1, 1}, BodyKind::Dynamic);
	BoxCollider& ejected = MakeBox("Ejected", {2, 3, 0}, {1, 1, 1}, BodyKind::Dynamic);
	ejected.sceneObject().SetLayer(9);
	Physics::IgnoreLayerCollision(9, 0);
	// Asked with the layers swapped, as the setting holds for the pair and not for an order.
	EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 9));
	loop.Step(60);
	EXPECT_NEAR(kept.transform().position().y, 1.0f, 0.02f);
	// Free fall for 1.2 seconds covers about 7 units, from y 3 to about -4, well past the limit.
	EXPECT_LT(ejected.transform().position().y, -2.0f) << "falls through the ground it ignores";

	Testing::LogCapture capture;
	// Layers run from 0 to 31, so 32 is the first number out of range; it must be refused with a
	// single error.
	Physics::IgnoreLayerCollision(32, 0);
	EXPECT_EQ(capture.CountContaining(LogType::Error, "[Physics]"), 1);
}

TEST(Layers, ChangingAnObjectsLayerDropsItsContactsAtTheNextStep) {
	Testing::TestLoop loop;
	LayerMask::SetLayerName(9, "EjectedPassenger");
	Physics::IgnoreLayerCollision(9, 0);
	MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
	BoxCollider& crate = MakeBox("Crate", {0, 1, 0}, {1, 1, 1}, BodyKind::Dynamic);
	// The crate starts exactly on the ground's top, 0.5 plus half its size, so it is touching when
	// its layer changes.
	loop.Step(10);
	ASSERT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
	crate.sceneObject().SetLayer(LayerMask::NameToLayer("EjectedPassenger"));
	loop.Step(40);
	// A crate still held up would stay at y 1. Forty steps of free fall are about 3 units.
	EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST(FixedJoints, HoldTheBodyToItsConnectedBodyUntilPulledApart) {
	Testing::TestLoop loop;
	Rigidbody& wagon = *MakeBox("Wagon", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic).attachedRigidbody();
	// The passenger's underside is at y 1.75 and the wagon's top at 0.5, so the joint alone
	// carries it.
	BoxCollider& passenger = MakeBox("Passenger", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Dynamic);
	FixedJoint& joint = passenger.sceneObject().AddComponent<FixedJoint>();
	joint.SetConnectedBody(&wagon);
	// 40 strides of 0.05 take the wagon to x 2, where the passenger is expected as well.
	MoveThrough(loop, wagon, 0.0f, 0.05f, 40);
	EXPECT_NEAR(passenger.transform().position().x, 2.0f, 0.05f);
	EXPECT_NEAR(passenger.transform().position().y, 2.0f, 0.05f);

	// Tells whether the joint still exists: breaking destroys the component, and a reference could
	// not be asked afterwards.
	const Handle<FixedJoint> held(joint);
	joint.SetBreakForce(1.0f);
	loop.Step(3);
	EXPECT_FALSE(held) << "gravity on 1 kg pulls harder than 1 N";
	loop.Step(20);
	EXPECT_LT(passenger.transform().position().y, 1.0f);

	// No expectation follows; the step just has to get through once the body that was jointed is
	// gone.
	Object::Destroy(passenger.GetComponent<Rigidbody>());
	loop.Step();
}

TEST(FixedJoints, ABodyJointedToAKinematicBodyPlacedByItsTransformRidesInItsPoseWithoutLag) {
	Testing::TestLoop loop;
	Rigidbody& wagon = *MakeBox("Wagon", {10, 0, 0}, {1, 1, 1}, BodyKind::Kinematic).attachedRigidbody();
	BoxCollider& passenger = MakeBox("Passenger", {10, 0.8f, 0.3f}, {0.2f, 0.4f, 0.2f}, BodyKind::Dynamic);
	passenger.sceneObject().AddComponent<FixedJoint>().SetConnectedBody(&wagon);
	// The passenger's starting offset from the wagon, in the wagon's own space. It is the pose the
	// joint has to keep.
	const Vector3 seat{0, 0.8f, 0.3f};
	loop.Step();
	float worst = 0.0f;
	// Round a circle of radius 10 at 20 units a second, turned along it, as a wagon on a curved rail.
	for (int step = 1; step <= 100; ++step) {
		// 0.04 radians on a radius of 10 is 0.4 units a step, or 20 a second at 0.02 seconds a
		// step. The hundred steps cover 4 radians.
		const float angle = 0.04f * static_cast<float>(step);
		wagon.transform().SetPositionAndRotation({10 * std::cos(angle), 0, 10 * std::sin(angle)},
		                                         Quaternion::Euler(0, -angle * 57.29578f, 0));
		loop.Step();
		const Vector3 expected = wagon.transform().TransformPoint(seat);
		// Keeps the largest error of the whole ride, since a lag in the middle could be gone by
		// the end. Trailing by one step would show as about 0.4 units, far over the limit.
		worst = std::max(worst, (passenger.transform().position() - expected).magnitude());
	}
	EXPECT_LT(worst, 1e-3f);
	EXPECT_LT(Quaternion::Angle(passenger.transform().rotation(), wagon.transform().rotation()), 0.1f);
}
} // namespace Engine
namespace Engine {
TEST(FixedJoints, AHolderLetGoByItsMoverStartsAtRestAndThrowsItsRiderWithIt) {
	Testing::TestLoop loop;
	Rigidbody& wagon = *MakeBox("Wagon", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic).attachedRigidbody();
	BoxCollider& passenger = MakeBox("Passenger", {0, 0.8f, 0.3f}, {0.2f, 0.4f, 0.2f}, BodyKind::Dynamic);
	passenger.sceneObject().AddComponent<FixedJoint>().SetConnectedBody(&wagon);
	loop.Step(3);
	// A quarter turn placed in one step: as a speed, 78 radians a second that were never the wagon's own.
	wagon.transform().SetRotation(Quaternion::Euler(0, 90, 0));
	loop.Step();
	// The switch comes right after the jump, when a speed derived from the last two poses would be
	// at its largest.
	wagon.SetIsKinematic(false);
	wagon.AddForce({0, 10, 0}, ForceMode::Impulse);
	loop.Step();
	// Two bodies of 1 kg held together share the impulse, less a step of gravity each; no spin of the placement
	// jump is left (the rider sits off the middle, so the pair turns a little).
	const Rigidbody& rider = *passenger.attachedRigidbody();
	// At 1 kg each the two velocities add up to the pair's momentum: 10 less 0.39 for gravity is
	// about 9.61. The joint may share it out unevenly, so the sum is compared and not each body.
	EXPECT_NEAR(wagon.velocity().y + rider.velocity().y, 10.0f - 2 * 9.81f * 0.02f, 0.05f);
	EXPECT_NEAR(wagon.velocity().x + rider.velocity().x, 0.0f, 0.05f);
	// Leaves room for the small turn of the uneven pair, yet stays far below the 78 the jump would
	// give.
	EXPECT_LT(wagon.angularVelocity().magnitude(), 5.0f);
	EXPECT_LT(rider.angularVelocity().magnitude(), 5.0f);
}
} // namespace Engine
