/*
 * Builds small 2D scenes, steps them by a fixed 0.02 s and compares falls, raycasts, velocity
 * changes and trigger callbacks with values worked out by hand. A helper makes the balls, all of
 * radius 0.5, and trigger callbacks go into an ordered log that the test reads after stepping.
 * Each test creates its loop before any scene object.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {
// The fall test never sets gravity, so this has to match the downward pull the world starts with.
constexpr float GRAVITY = 9.81f;
constexpr float STEP = 0.02f;

class TriggerLog2D final : public Behaviour {
public:
	std::vector<std::string> Entries;
	void OnTriggerEnter2D(Collider2D& other) override { Entries.push_back("Enter " + other.name()); }
	void OnTriggerStay2D(Collider2D& other) override { Entries.push_back("Stay " + other.name()); }
	void OnTriggerExit2D(Collider2D& other) override { Entries.push_back("Exit " + other.name()); }
	[[nodiscard]] int Count(const std::string& entry) const {
		return static_cast<int>(std::count(Entries.begin(), Entries.end(), entry));
	}
};

Rigidbody2D& MakeBall(const std::string& name, const Vector2& position, const RigidbodyType2D type) {
	SceneObject& object = SceneObject::Create(name);
	object.transform().SetPosition(position);
	object.AddComponent<CircleCollider2D>().SetRadius(0.5f);
	Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
	body.SetBodyType(type);
	return body;
}
} // namespace

TEST(Physics2DFall, ABodyFallsOntoAnEdgeColliderAndRestsOnIt) {
	Testing::TestLoop loop{STEP};
	EdgeCollider2D& ground = SceneObject::Create("Ground").AddComponent<EdgeCollider2D>();
	ground.SetPoints({{-5, 0}, {0, 0}, {5, 0}});
	// With its centre at x 0.5 the ball lands on the second segment, clear of the point both
	// segments share.
	Rigidbody2D& ball = MakeBall("Ball", {0.5f, 3}, RigidbodyType2D::Dynamic);

	// Velocity first, then position, per step: after n steps the drop is g dt^2 n(n+1)/2.
	loop.Step(10);
	// 55 is 10 * 11 / 2, so the drop is 9.81 * 0.0004 * 55, about 0.216, which puts the ball near
	// y 2.784.
	EXPECT_NEAR(ball.transform().position().y, 3.0f - GRAVITY * STEP * STEP * 55.0f, 1e-3f);
	EXPECT_NEAR(ball.velocity().y, -GRAVITY * STEP * 10.0f, 1e-3f);
	// Falling 2.5 to contact takes about 0.71 s, or 36 steps, so most of the 100 are left for
	// settling.
	loop.Step(90);
	EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f) << "radius 0.5 above the edge";
	EXPECT_NEAR(ball.velocity().y, 0.0f, 0.05f);
	RaycastHit2D hit = Physics2D::Raycast({3, 5}, {0, -1});
	ASSERT_TRUE(hit);
	EXPECT_EQ(hit.collider, &ground);
	EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
	EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
	hit = Physics2D::Raycast({0.5f, 5}, {0, -1}, 10.0f, Physics2D::AllLayers);
	EXPECT_EQ(hit.collider, ball.GetComponent<Collider2D>()) << "the nearest of the two";
	// The resting ball's top is near y 1, so the ray from y 5 travels 4.
	EXPECT_NEAR(hit.distance, 4.0f, 0.03f);
	ball.sceneObject().SetLayer(8);
	// The mask holds only bit 0, so the ball on layer 8 is skipped. No step runs after SetLayer,
	// so the query has to see the new layer at once.
	EXPECT_EQ(Physics2D::Raycast({0.5f, 5}, {0, -1}, 10.0f, 1 << 0).collider, &ground);
}

TEST(Physics2DForces, ImpulseAndForceChangeVelocityByTheirUnits) {
	Testing::TestLoop loop{STEP};
	Physics2D::SetGravity({0, 0});
	Rigidbody2D& body = MakeBall("Ball", {0, 0}, RigidbodyType2D::Dynamic);
	body.SetMass(2.0f);
	loop.Step();
	body.AddForce({4, 0}, ForceMode2D::Impulse);
	body.AddForce({0, 4}, ForceMode2D::Force);
	loop.Step();
	// An impulse is divided by mass alone, 4 / 2 = 2; a force also acts over the step, 4 / 2 *
	// 0.02 = 0.04.
	EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);
	EXPECT_NEAR(body.velocity().y, 4.0f / 2.0f * STEP, 1e-4f);
}

TEST(Physics2DTriggers, AKinematicBodyThroughATriggerEntersOnceAndExitsOnce) {
	Testing::TestLoop loop{STEP};
	SceneObject& zoneObject = SceneObject::Create("Zone");
	BoxCollider2D& zone = zoneObject.AddComponent<BoxCollider2D>();
	zone.SetSize({2, 2});
	zone.SetIsTrigger(true);
	// A static zone meets only dynamic bodies in the 2D world, so the zone carries a kinematic body of its own.
	zoneObject.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
	TriggerLog2D& zoneLog = zoneObject.AddComponent<TriggerLog2D>();
	Rigidbody2D& ball = MakeBall("Ball", {-5, 0}, RigidbodyType2D::Dynamic);
	ball.SetGravityScale(0.0f);
	TriggerLog2D& ballLog = ball.sceneObject().AddComponent<TriggerLog2D>();
	ball.SetVelocity({15, 0});

	// At 0.3 per step the ball (radius 0.5) overlaps the zone (half size 1) from x -1.4 (step 12) to 1.3 (step 21).
	loop.Step(30);
	EXPECT_EQ(zoneLog.Count("Enter Ball"), 1);
	EXPECT_EQ(zoneLog.Count("Exit Ball"), 1);
	EXPECT_EQ(ballLog.Count("Enter Zone"), 1);
	EXPECT_EQ(ballLog.Count("Exit Zone"), 1);
	// Step 12 gives the enter, and steps 13 to 21 give the nine stays; one either way is allowed
	// at the borders.
	EXPECT_NEAR(zoneLog.Count("Stay Ball"), 9, 1);
	EXPECT_EQ(zoneLog.Entries.front(), "Enter Ball");
	EXPECT_EQ(zoneLog.Entries.back(), "Exit Ball");

	// The ball keeps its speed of 15, so the next step leaves it near x 0.3, still inside the
	// zone.
	ball.transform().SetPosition({0, 0});
	loop.Step();
	ASSERT_EQ(zoneLog.Entries.back(), "Enter Ball") << "a transform write moves the body before the step";
	zone.SetEnabled(false);
	const std::size_t before = zoneLog.Entries.size();
	loop.Step(3);
	EXPECT_EQ(zoneLog.Entries.size(), before) << "a disabled trigger reports nothing, not even an exit";
	// The one exit counted is from the first pass, so the ball's side stays silent too.
	EXPECT_EQ(ballLog.Count("Exit Zone"), 1);
}
} // namespace Engine
