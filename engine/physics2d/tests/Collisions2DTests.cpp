#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {
constexpr float STEP = 0.02f;
constexpr int BALL_LAYER = 8;

// Records each collision callback as "<phase> <other>", with the last collision's points and velocity.
class CollisionLog2D final : public Behaviour {
public:
	std::vector<std::string> Entries;
	std::vector<ContactPoint2D> LastContacts;
	Vector2 LastRelativeVelocity;
	std::string LastOwnCollider;

	void OnCollisionEnter2D(const Collision2D& collision) override { Record("Enter", collision); }
	void OnCollisionStay2D(const Collision2D& collision) override { Record("Stay", collision); }
	void OnCollisionExit2D(const Collision2D& collision) override { Record("Exit", collision); }
	[[nodiscard]] int Count(const std::string& entry) const {
		return static_cast<int>(std::count(Entries.begin(), Entries.end(), entry));
	}

private:
	void Record(const std::string& phase, const Collision2D& collision) {
		Entries.push_back(phase + " " + collision.sceneObject().name());
		LastContacts = collision.contacts();
		LastRelativeVelocity = collision.relativeVelocity();
		LastOwnCollider = collision.otherCollider().name();
	}
};

// A static ground box whose top is at y = 0.5, and a ball of radius 0.5 whose bottom starts 0.5 above it.
class Collisions2D : public ::testing::Test {
protected:
	Collisions2D() {
		SceneObject& ground = SceneObject::Create("Ground");
		ground.AddComponent<BoxCollider2D>().SetSize({10, 1});
		ground.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
		m_GroundLog = &ground.AddComponent<CollisionLog2D>();
		SceneObject& ball = SceneObject::Create("Ball");
		ball.transform().SetPosition(Vector3(0, 1.5f, 0));
		ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
		m_Ball = &ball.AddComponent<Rigidbody2D>();
		m_BallLog = &ball.AddComponent<CollisionLog2D>();
	}

	Testing::TestLoop m_Loop{STEP};
	Rigidbody2D* m_Ball = nullptr;
	CollisionLog2D* m_GroundLog = nullptr;
	CollisionLog2D* m_BallLog = nullptr;
};

TEST_F(Collisions2D, TwoBodiesEnterOnceStayWhileTouchingAndExitOnceWhenParted) {
	// Under 9.81 the ball covers the 0.5 gap in about 0.32 s (16 steps) and lands at about 3.1 units per second.
	m_Loop.Step(10);
	EXPECT_TRUE(m_BallLog->Entries.empty()) << "no contact while apart";
	m_Loop.Step(30);
	ASSERT_FALSE(m_BallLog->Entries.empty());
	EXPECT_EQ(m_BallLog->Entries.front(), "Enter Ground");
	EXPECT_EQ(m_GroundLog->Entries.front(), "Enter Ball");
	EXPECT_EQ(m_BallLog->Count("Enter Ground"), 1);
	EXPECT_EQ(m_GroundLog->Count("Enter Ball"), 1);
	EXPECT_GE(m_BallLog->Count("Stay Ground"), 20) << "one stay per step while resting";
	EXPECT_EQ(m_BallLog->Count("Stay Ground"), m_GroundLog->Count("Stay Ball"));
	EXPECT_EQ(m_BallLog->LastOwnCollider, "Ball");

	// While resting: the point is under the ball on the ground's top, the normal faces each receiver.
	ASSERT_FALSE(m_BallLog->LastContacts.empty());
	EXPECT_NEAR(m_BallLog->LastContacts.front().point.y, 0.5f, 0.02f);
	EXPECT_NEAR(m_BallLog->LastContacts.front().point.x, 0.0f, 0.02f);
	EXPECT_NEAR(m_BallLog->LastContacts.front().normal.y, 1.0f, 1e-4f);
	EXPECT_EQ(m_BallLog->LastContacts.front().otherCollider.Get()->name(), "Ground");
	ASSERT_FALSE(m_GroundLog->LastContacts.empty());
	EXPECT_NEAR(m_GroundLog->LastContacts.front().normal.y, -1.0f, 1e-4f);
	EXPECT_EQ(m_GroundLog->LastContacts.front().collider.Get()->name(), "Ground");

	m_Ball->transform().SetPosition(Vector3(0, 5, 0));
	m_Loop.Step(3);
	EXPECT_EQ(m_BallLog->Entries.back(), "Exit Ground");
	EXPECT_EQ(m_GroundLog->Entries.back(), "Exit Ball");
	EXPECT_EQ(m_BallLog->Count("Exit Ground"), 1);
	EXPECT_EQ(m_GroundLog->Count("Exit Ball"), 1);
	EXPECT_TRUE(m_BallLog->LastContacts.empty()) << "an exit carries no points";
}

TEST_F(Collisions2D, TheLandingReportsTheOtherBodysVelocityRelativeToTheReceiver) {
	std::vector<float> fallSpeeds;
	for (int i = 0; i < 30 && m_BallLog->Entries.empty(); ++i) {
		fallSpeeds.push_back(-m_Ball->velocity().y);
		m_Loop.Step();
	}
	ASSERT_EQ(m_BallLog->Entries.size(), 1u);
	// The velocity at the start of the landing step: the ground rises towards the ball at the ball's speed.
	EXPECT_NEAR(m_BallLog->LastRelativeVelocity.y, fallSpeeds.back(), 0.2f);
	EXPECT_GT(m_BallLog->LastRelativeVelocity.y, 2.5f);
	EXPECT_NEAR(m_GroundLog->LastRelativeVelocity.y, -m_BallLog->LastRelativeVelocity.y, 1e-5f);
}

TEST_F(Collisions2D, ALayerPairTurnedOffPassesThroughWithoutCallbacks) {
	m_Ball->sceneObject().SetLayer(BALL_LAYER);
	Physics2D::IgnoreLayerCollision(BALL_LAYER, 0);
	EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, BALL_LAYER)) << "the matrix is symmetric";
	m_Loop.Step(60);
	EXPECT_TRUE(m_BallLog->Entries.empty());
	EXPECT_TRUE(m_GroundLog->Entries.empty());
	EXPECT_LT(m_Ball->transform().position().y, -1.0f) << "fell through the ground";

	// Turned back on, the pair meets again: the ball put back above the ground lands on it.
	Physics2D::IgnoreLayerCollision(BALL_LAYER, 0, false);
	m_Ball->transform().SetPosition(Vector3(0, 1.5f, 0));
	m_Ball->SetVelocity({0, 0});
	m_Loop.Step(40);
	EXPECT_EQ(m_BallLog->Count("Enter Ground"), 1);
	EXPECT_NEAR(m_Ball->transform().position().y, 1.0f, 0.02f);

	// Turning the pair off while touching parts them: one exit each, and the ball drops.
	Physics2D::IgnoreLayerCollision(0, BALL_LAYER);
	m_Loop.Step(5);
	EXPECT_EQ(m_BallLog->Entries.back(), "Exit Ground");
	EXPECT_EQ(m_GroundLog->Entries.back(), "Exit Ball");
	EXPECT_LT(m_Ball->transform().position().y, 0.99f);

	// Moving the ball to a layer the ground ignores, while they touch, parts them as well.
	Physics2D::IgnoreLayerCollision(0, BALL_LAYER, false);
	Physics2D::IgnoreLayerCollision(0, BALL_LAYER + 1);
	m_Ball->transform().SetPosition(Vector3(0, 1.5f, 0));
	m_Ball->SetVelocity({0, 0});
	m_Loop.Step(40);
	ASSERT_EQ(m_BallLog->Count("Enter Ground"), 2);
	m_Ball->sceneObject().SetLayer(BALL_LAYER + 1);
	m_Loop.Step(5);
	EXPECT_EQ(m_BallLog->Count("Exit Ground"), 2);
	EXPECT_LT(m_Ball->transform().position().y, 0.99f);
}

class ThrowingReceiver2D final : public Behaviour {
public:
	void OnCollisionEnter2D(const Collision2D& /*collision*/) override { throw std::runtime_error("landing failed"); }
};

TEST_F(Collisions2D, AThrowingReceiverIsLoggedAndTheOthersStillHearTheContact) {
	// The ground's side is delivered first (its collider is older), so a failure there must not stop the ball's.
	m_GroundLog->sceneObject().AddComponent<ThrowingReceiver2D>();
	Testing::LogCapture log;
	m_Loop.Step(40);
	EXPECT_EQ(log.Count(LogType::Exception, "[Physics2D] OnCollisionEnter2D of Ground: landing failed"), 1);
	EXPECT_EQ(m_GroundLog->Count("Enter Ball"), 1) << "the receiver before it";
	EXPECT_EQ(m_BallLog->Count("Enter Ground"), 1) << "the other side";
	EXPECT_GT(m_BallLog->Count("Stay Ground"), 10) << "later steps";
}

TEST_F(Collisions2D, ALayerOutsideTheMatrixIsRefusedWithALogLine) {
	Testing::LogCapture log;
	Physics2D::IgnoreLayerCollision(32, 0);
	EXPECT_EQ(log.Count(LogType::Error, "[Physics2D] IgnoreLayerCollision: layers run from 0 to 31"), 1);
	EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(32, 0));
	m_Loop.Step(40);
	EXPECT_EQ(m_BallLog->Count("Enter Ground"), 1);
}
} // namespace
} // namespace Engine
