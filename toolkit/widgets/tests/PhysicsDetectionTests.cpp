/*
 * Runs small physics scenes to check that contact events are passed on and that wind pushes the
 * right bodies. In the two detection tests a ball carries the detection component, and
 * ContactCounts subscribes to its six events and tallies them by event and other object. The ball
 * falls through a trigger, lands, and is lifted off, so that enter, stay and exit are each raised
 * for both kinds of contact. The 3D and 2D scenes share one set of expectations. The wind test
 * compares velocities after a few steps without gravity.
 */
#include "toolkit/widgets/PhysicsDetection2D.h"
#include "toolkit/widgets/PhysicsDetection3D.h"
#include "toolkit/widgets/WindZone2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;
using Engine::Vector3;

// Counts each event as "<event> <other object>".
struct ContactCounts {
	// Keys look like "TriggerEnter Zone". An entry appears at its first event, so the size of the
	// map is the number of distinct event and object pairs heard.
	std::map<std::string, int> Counts;
	// Holds the subscriptions for as long as the counters live. Being declared after Counts, it is
	// destroyed before it.
	std::vector<Engine::Subscription> Keep;

	// The handlers keep a pointer to this object, so it must stay where it is, neither copied nor
	// moved, once it listens.
	template <typename Detection> void Listen(Detection& detection) {
		Keep.push_back(detection.TriggerEnter.Subscribe(Counter("TriggerEnter")));
		Keep.push_back(detection.TriggerStay.Subscribe(Counter("TriggerStay")));
		Keep.push_back(detection.TriggerExit.Subscribe(Counter("TriggerExit")));
		Keep.push_back(detection.CollisionEnter.Subscribe(Counter("CollisionEnter")));
		Keep.push_back(detection.CollisionStay.Subscribe(Counter("CollisionStay")));
		Keep.push_back(detection.CollisionExit.Subscribe(Counter("CollisionExit")));
	}
	// Looks the entry up with find because operator[] would insert a zero for a missing key and
	// upset the check on the size of the map.
	[[nodiscard]] int operator()(const std::string& entry) const {
		const auto found = Counts.find(entry);
		return found == Counts.end() ? 0 : found->second;
	}

private:
	// The handler takes its argument as auto& so that one body serves trigger and collision
	// events, whose argument types may differ but both offer sceneObject(). The event name is
	// captured by value because the reference passed in ends with the call.
	auto Counter(const std::string& event) {
		return [this, event](auto& contact) { ++Counts[event + " " + contact.sceneObject().name()]; };
	}
};

// A ball dropped from y = 2 falls through a trigger zone at the origin onto ground whose top is at y = -4.5, then is
// lifted away.
void ExpectTheSixEvents(const ContactCounts& counts) {
	// One enter also means that the lift, which takes the ball from the ground to y = 20 past the
	// zone's heights, must not count as a second visit.
	EXPECT_EQ(counts("TriggerEnter Zone"), 1);
	EXPECT_GE(counts("TriggerStay Zone"), 1);
	EXPECT_EQ(counts("TriggerExit Zone"), 1);
	EXPECT_EQ(counts("CollisionEnter Ground"), 1);
	EXPECT_GE(counts("CollisionStay Ground"), 5);
	EXPECT_EQ(counts("CollisionExit Ground"), 1);
	EXPECT_EQ(counts.Counts.size(), 6u) << "nothing else heard";
}

TEST(PhysicsDetection3D, ForwardsTriggerAndCollisionContacts) {
	Engine::Testing::TestLoop loop;
	SceneObject& zone = SceneObject::Create("Zone");
	Engine::BoxCollider& zoneBox = zone.AddComponent<Engine::BoxCollider>();
	zoneBox.SetSize({2.0f, 2.0f, 2.0f});
	zoneBox.SetIsTrigger(true);
	SceneObject& ground = SceneObject::Create("Ground");
	ground.transform().SetPosition({0.0f, -5.0f, 0.0f});
	ground.AddComponent<Engine::BoxCollider>().SetSize({10.0f, 1.0f, 10.0f});
	SceneObject& ball = SceneObject::Create("Ball");
	// The zone reaches up to y = 1 and the ball's underside starts at 2 - 0.25 = 1.75, so the ball
	// begins outside and its entry is a real event.
	ball.transform().SetPosition({0.0f, 2.0f, 0.0f});
	ball.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
	Engine::Rigidbody& body = ball.AddComponent<Engine::Rigidbody>();
	ContactCounts counts;
	counts.Listen(ball.AddComponent<PhysicsDetection3D>());

	loop.Step(100);
	// Once kinematic, the body is no longer pulled down by gravity and stays at the height it is
	// moved to, which ends the ground contact.
	body.SetIsKinematic(true);
	body.MovePosition({0.0f, 20.0f, 0.0f});
	loop.Step(5);
	ExpectTheSixEvents(counts);
}

TEST(PhysicsDetection2D, ForwardsTriggerAndCollisionContacts) {
	Engine::Testing::TestLoop loop;
	SceneObject& zone = SceneObject::Create("Zone");
	Engine::BoxCollider2D& zoneBox = zone.AddComponent<Engine::BoxCollider2D>();
	zoneBox.SetSize({2.0f, 2.0f});
	zoneBox.SetIsTrigger(true);
	zone.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Static);
	SceneObject& ground = SceneObject::Create("Ground");
	ground.transform().SetPosition({0.0f, -5.0f, 0.0f});
	ground.AddComponent<Engine::BoxCollider2D>().SetSize({10.0f, 1.0f});
	ground.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Static);
	SceneObject& ball = SceneObject::Create("Ball");
	ball.transform().SetPosition({0.0f, 2.0f, 0.0f});
	ball.AddComponent<Engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
	Engine::Rigidbody2D& body = ball.AddComponent<Engine::Rigidbody2D>();
	ContactCounts counts;
	counts.Listen(ball.AddComponent<PhysicsDetection2D>());

	loop.Step(100);
	body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
	// Here the ball is lifted by setting its transform, not through the body as in the 3D test.
	ball.transform().SetPosition({0.0f, 20.0f, 0.0f});
	loop.Step(5);
	ExpectTheSixEvents(counts);
}

TEST(WindZone2D, PushesOnlyCollidersWithARigidBodyOnTheirOwnObject) {
	Engine::Testing::TestLoop loop;
	SceneObject& zone = SceneObject::Create("Zone");
	Engine::BoxCollider2D& zoneBox = zone.AddComponent<Engine::BoxCollider2D>();
	zoneBox.SetSize({20.0f, 20.0f});
	zoneBox.SetIsTrigger(true);
	zone.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Static);
	WindZone2D& wind = zone.AddComponent<WindZone2D>();
	// The velocities expected below show that 90 degrees blows straight up, along +y.
	wind.m_Angle = 90.0f;
	wind.m_Strength = 5.0f;

	SceneObject& kite = SceneObject::Create("Kite");
	kite.AddComponent<Engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
	Engine::Rigidbody2D& kiteBody = kite.AddComponent<Engine::Rigidbody2D>();
	// Without gravity the wind is the one thing that can give either body a vertical velocity.
	kiteBody.SetGravityScale(0.0f);
	// The rock's collider sits on a child: its body is its parent's, not on the collider's own object.
	SceneObject& rock = SceneObject::Create("Rock");
	// Three units aside, the rock spans x from 2.5 to 3.5. That is inside the zone, which ends at
	// 10, and clear of the kite, which ends at 0.5.
	rock.transform().SetPosition({3.0f, 0.0f, 0.0f});
	Engine::Rigidbody2D& rockBody = rock.AddComponent<Engine::Rigidbody2D>();
	rockBody.SetGravityScale(0.0f);
	SceneObject& rockShape = SceneObject::Create("RockShape");
	rockShape.transform().SetParent(&rock.transform(), false);
	rockShape.AddComponent<Engine::BoxCollider2D>().SetSize({1.0f, 1.0f});

	loop.Step(10);
	EXPECT_GT(kiteBody.velocity().y, 0.1f);
	EXPECT_NEAR(kiteBody.velocity().x, 0.0f, 1e-4f);
	EXPECT_NEAR(rockBody.velocity().y, 0.0f, 1e-6f);
}
} // namespace
} // namespace Tarvo::Widgets
