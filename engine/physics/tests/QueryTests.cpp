/*
 * Checks raycasts, box overlaps and collider bounds against scenes with known faces. Apart from
 * the last test none steps the loop, so the queries must take in new colliders, layer changes and
 * transform writes by themselves. RaycastScene lines its colliders up along z, which makes the
 * expected distance the z of the face that is hit. The expected names show which collider was
 * chosen.
 */
#include "PhysicsScene.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {
using Testing::BodyKind;
using Testing::MakeBox;

constexpr int NEAR_LAYER = 8;
constexpr int FAR_LAYER = 9;

/// Unit boxes on the z axis: a trigger at z 1, then z 3 (layer 8), z 6 (layer 9) and a sphere at z 9.
class RaycastScene : public ::testing::Test {
protected:
	void SetUp() override {
		MakeBox("Trigger", {0, 0, 1}, {1, 1, 1}, BodyKind::Static, true);
		MakeBox("Near", {0, 0, 3}, {1, 1, 1}).sceneObject().SetLayer(NEAR_LAYER);
		// Kinematic, so this one has a Rigidbody, which the RaycastAll test looks for in its hit.
		MakeBox("Far", {0, 0, 6}, {1, 1, 1}, BodyKind::Kinematic).sceneObject().SetLayer(FAR_LAYER);
		SceneObject& ball = SceneObject::Create("Ball");
		ball.transform().SetPosition({0, 0, 9});
		// Keeps the default radius of 0.5 and the default layer, so its near side is at z 8.5 and
		// the mask 1 << 0 finds it.
		ball.AddComponent<SphereCollider>();
	}

	// As a member the loop exists before SetUp creates the first object.
	Testing::TestLoop m_Loop;
};
} // namespace

TEST_F(RaycastScene, HitsTheNearestColliderOfTheMaskedLayersOnly) {
	const struct Case {
		const char* Name;
		float MaxDistance;
		int Mask;
		QueryTriggerInteraction Triggers;
		// Null stands for a ray that must miss; Distance is not looked at then.
		const char* Expected;
		float Distance;
	} cases[] = {
	    {"everything, triggers included", 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide, "Trigger",
	     0.5f},
	    {"triggers left out", 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore, "Near", 2.5f},
	    {"far layer only", 100.0f, 1 << FAR_LAYER, QueryTriggerInteraction::UseGlobal, "Far", 5.5f},
	    {"default layer: trigger and ball", 100.0f, 1 << 0, QueryTriggerInteraction::Ignore, "Ball", 8.5f},
	    {"short of the near box", 2.4f, 1 << NEAR_LAYER, QueryTriggerInteraction::UseGlobal, nullptr, 0.0f},
	    {"no layer", 100.0f, 0, QueryTriggerInteraction::Collide, nullptr, 0.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		RaycastHit hit;
		// The direction has length 2 on purpose: distances must still come out in world units, so
		// the near face is at 2.5 and not 1.25. The limit of 2.4 in one case stops just short of
		// it.
		const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, c.MaxDistance, c.Mask, c.Triggers);
		// An assert, since the checks below read a collider that a miss does not provide.
		ASSERT_EQ(found, c.Expected != nullptr);
		if (found) {
			EXPECT_EQ(hit.collider->name(), c.Expected);
			EXPECT_NEAR(hit.distance, c.Distance, 1e-4f);
			EXPECT_NEAR(hit.point.z, c.Distance, 1e-4f);
			EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
		}
	}
}

TEST_F(RaycastScene, RaycastAllListsEveryHitNearestFirstAndSeesTransformWrites) {
	const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, Vector3::forward);
	// Four with the default arguments, so the trigger is listed along with the three solid
	// colliders.
	ASSERT_EQ(hits.size(), 4u);
	const char* order[] = {"Trigger", "Near", "Far", "Ball"};
	for (std::size_t i = 0; i < hits.size(); ++i) {
		EXPECT_EQ(hits[i].collider->name(), order[i]);
	}
	EXPECT_EQ(hits[2].rigidbody(), hits[2].collider->attachedRigidbody());
	EXPECT_NE(hits[2].rigidbody(), nullptr);

	// Moves the near box, the second hit, sideways out of the ray without a step.
	hits[1].collider->transform().SetPosition({5, 0, 3});
	RaycastHit hit;
	ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.0f, 1 << NEAR_LAYER | 1 << FAR_LAYER));
	EXPECT_EQ(hit.collider->name(), "Far") << "the near box moved out of the ray before any step";
	// A zero direction has no line to follow and must count as a miss.
	EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero, 100.0f));
}

TEST_F(RaycastScene, RayFormsCastAlongTheRay) {
	// Down and forward from (0, 2, 0): over the trigger (y 1 at its far face z 1.5), into the near box's front face
	// z 2.5 at t = 2.5 / 3 of (0, -2, 3), where y = 2 - 5 / 3; then below the far box and the ball.
	const Ray ray{{0, 2, 0}, {0, -2, 3}};
	// The way to t is t times the length of (0, -2, 3), the root of 13: about 3.0.
	const float distance = 2.5f / 3.0f * std::sqrt(13.0f);
	RaycastHit hit;
	ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide));
	EXPECT_EQ(hit.collider->name(), "Near");
	EXPECT_NEAR(hit.distance, distance, 1e-4f);
	EXPECT_NEAR(hit.point.y, 2.0f - 5.0f / 3.0f, 1e-4f);
	EXPECT_NEAR(hit.point.z, 2.5f, 1e-4f);
	// A limit 0.01 short of the face misses and one 0.01 past it hits, so the limit is measured
	// along the ray too.
	EXPECT_FALSE(Physics::Raycast(ray, distance - 0.01f));
	EXPECT_TRUE(Physics::Raycast(ray, distance + 0.01f));
	const std::vector<RaycastHit> hits =
	    Physics::RaycastAll(ray, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide);
	ASSERT_EQ(hits.size(), 1u);
	EXPECT_EQ(hits[0].collider->name(), "Near");
}

TEST(OverlapBox, FindsTheCollidersTouchingATurnedBox) {
	Testing::TestLoop loop;
	MakeBox("Left", {0, 0, 0}, {1, 1, 1});
	MakeBox("Right", {3, 0, 0}, {1, 1, 1});
	MakeBox("Above", {1.5f, 3, 0}, {1, 1, 1}).sceneObject().SetLayer(NEAR_LAYER);
	MeshCollider& mesh = SceneObject::Create("Ramp").AddComponent<MeshCollider>();
	mesh.transform().SetPosition({1.5f, -3, 0});
	// One flat triangle at y -3, crossed by the small box asked for at the end.
	mesh.SetSharedMesh({{{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 2}});

	const auto names = [](const std::vector<Collider*>& colliders) {
		std::vector<std::string> result;
		for (const Collider* collider : colliders) {
			result.push_back(collider->name());
		}
		return result;
	};
	// From x 0.3 to 2.7 it reaches into both side boxes (faces at 0.5 and 2.5).
	EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 0}, {1.2f, 0.4f, 0.4f})),
	          (std::vector<std::string>{"Left", "Right"}));
	// This one spans x 0.6 to 2.4 and stops 0.1 short of either side box.
	EXPECT_TRUE(Physics::OverlapBox({1.5f, 0, 0}, {0.9f, 0.4f, 0.4f}).empty());
	// Turned upright, the long side now spans y -1.2 to 1.2 and misses both.
	EXPECT_TRUE(Physics::OverlapBox({1.5f, 0, 0}, {1.2f, 0.4f, 0.4f}, Quaternion::Euler(0, 0, 90)).empty());
	// Reaches from y 0.8 to 3.2, over the side boxes, whose tops are at 0.5, and into the box
	// above, which starts at 2.5.
	EXPECT_EQ(names(Physics::OverlapBox({1.5f, 2, 0}, {0.5f, 1.2f, 0.5f}, Quaternion::identity, 1 << NEAR_LAYER)),
	          (std::vector<std::string>{"Above"}));
	// The same box with just the default layer in the mask, so the box above no longer counts.
	EXPECT_TRUE(Physics::OverlapBox({1.5f, 2, 0}, {0.5f, 1.2f, 0.5f}, Quaternion::identity, 1 << 0).empty());
	EXPECT_EQ(names(Physics::OverlapBox({1.5f, -3, 0}, {0.2f, 0.2f, 0.2f})), (std::vector<std::string>{"Ramp"}));
}

TEST(Colliders, BoundsFollowSizeCentreScaleAndLiveness) {
	Testing::TestLoop loop;
	BoxCollider& box = MakeBox("Box", {1, 2, 3}, {2, 4, 6});
	box.SetCenter({1, 0, 0});
	box.transform().SetLocalScale({2, 1, 1});
	const Bounds bounds = box.bounds();
	// The centre is scaled before the position is added: 1 times 2 plus 1 is 3. The size along x
	// doubles from 2 to 4.
	EXPECT_NEAR(bounds.center.x, 3.0f, 1e-4f);
	EXPECT_NEAR(bounds.size().x, 4.0f, 1e-4f);
	EXPECT_NEAR(bounds.size().y, 4.0f, 1e-4f);
	EXPECT_NEAR(bounds.size().z, 6.0f, 1e-4f);
	box.SetEnabled(false);
	// A disabled collider answers with empty bounds and not with its last ones.
	EXPECT_EQ(box.bounds().size(), Vector3::zero);
	EXPECT_FALSE(Physics::Raycast({1, 2, -10}, Vector3::forward, 100.0f));
}

TEST(Colliders, AMeshWithIndicesPastItsVerticesWarnsOnceAndTakesNoPart) {
	Testing::TestLoop loop;
	Testing::LogCapture capture;
	MeshCollider& mesh = SceneObject::Create("Broken").AddComponent<MeshCollider>();
	// Index 7 points past the two vertices, so the single triangle is dropped and no shape is
	// left.
	mesh.SetSharedMesh({{{0, 0, 0}, {1, 0, 0}}, {0, 1, 7}});
	loop.Step(3);
	EXPECT_FALSE(Physics::Raycast({0.2f, 1, 0}, Vector3::down, 10.0f));
	// The three steps and the raycast give several chances to warn, yet one warning is all that
	// may appear.
	EXPECT_EQ(capture.CountContaining(LogType::Warning, "[Physics] Mesh collider 'Broken'"), 1);
}
} // namespace Engine
