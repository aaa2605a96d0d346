/*
 * Checks the helpers for transforms, rectangles, vectors, colours, rotations, animation curves and
 * animators. The transform tests build small hierarchies under a running test loop and read the
 * effect back through the engine's own getters. The value tests need no scene and compare with
 * hand-worked numbers. The animator tests set up a fresh animator, change or search it, and check
 * which parameters or behaviours the helper picked.
 */
#include "foundations/engine_extensions/AnimationExtensions.h"
#include "foundations/engine_extensions/TransformExtensions.h"
#include "foundations/engine_extensions/ValueExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Tarvo::EngineExtensions {
namespace {
using Engine::SceneObject;
using Engine::Transform;

class TransformExtensionsTest : public ::testing::Test {
protected:
	Transform& Child(const char* name, Transform& parent) {
		Transform& child = SceneObject::Create(name).transform();
		child.SetParent(&parent, false);
		return child;
	}
	// Built before m_Root, so the loop is there when the first scene object is created.
	Engine::Testing::TestLoop m_Loop;
	Transform& m_Root = SceneObject::Create("A").transform();
};

TEST_F(TransformExtensionsTest, PathsLayersAndChildren) {
	Transform& b = Child("B", m_Root);
	Transform& c = Child("C", b);
	EXPECT_EQ(TransformExtensions::GetPath(m_Root), "/A");
	EXPECT_EQ(TransformExtensions::GetPath(c), "/A/B/C");
	// The layer goes down the whole subtree: it is read back from the grandchild C.
	TransformExtensions::SetLayer(m_Root, 5);
	EXPECT_EQ(c.sceneObject().layer(), 5);
	Transform& d = Child("D", m_Root);
	// Only direct children are listed, in child order; C stays under B. The list is what Reparent
	// needs to restore them, with D at index 1 again.
	const std::vector<Transform*> former = TransformExtensions::DeparentChildren(m_Root);
	EXPECT_EQ(former, (std::vector<Transform*>{&b, &d}));
	EXPECT_EQ(b.parent(), nullptr);
	TransformExtensions::Reparent(m_Root, former);
	EXPECT_EQ(m_Root.GetChild(1), &d);
	// The handle tests false once its object is destroyed, which shows that the children are
	// destroyed and not merely detached.
	const Engine::Handle<SceneObject> kept(b.sceneObject());
	// With false the destruction waits for the loop: both children still count until the next
	// step. With true, further down, the count is 0 at once.
	TransformExtensions::ClearChildren(m_Root, false);
	EXPECT_EQ(m_Root.childCount(), 2);
	m_Loop.Step();
	EXPECT_EQ(m_Root.childCount(), 0);
	EXPECT_FALSE(kept);
	Child("E", m_Root);
	TransformExtensions::ClearChildren(m_Root, true);
	EXPECT_EQ(m_Root.childCount(), 0);
}

TEST_F(TransformExtensionsTest, ScalesAndSingleAxisPositions) {
	m_Root.SetLocalScale({2, 2, 2});
	Transform& b = Child("B", m_Root);
	// Under a parent scaled by 2, a global scale of 1 needs a local scale of 1 / 2 = 0.5.
	TransformExtensions::SetGlobalScale(b, {1, 1, 1});
	EXPECT_FLOAT_EQ(b.localScale().x, 0.5f);
	TransformExtensions::SetScaleY(b, 3);
	EXPECT_FLOAT_EQ(b.localScale().y, 3);
	EXPECT_FLOAT_EQ(b.localScale().x, 0.5f);
	// The root stands at the origin with scale 2, so world x 4 is local x 2. In the other
	// direction, local z 4 below is world z 8.
	TransformExtensions::SetPositionX(b, 4, Engine::Space::World);
	EXPECT_FLOAT_EQ(b.localPosition().x, 2);
	TransformExtensions::SetPositionZ(b, 4, Engine::Space::Self);
	EXPECT_FLOAT_EQ(b.position().z, 8);
	// A space that is neither World nor Self is refused instead of falling back to one of them.
	EXPECT_THROW(TransformExtensions::SetPositionY(b, 1, static_cast<Engine::Space>(7)), std::out_of_range);
}

TEST_F(TransformExtensionsTest, RectOffsetsAndPivotsKeepTheRectangleInPlace) {
	// The screen size fixes the canvas at 1080 x 1920, from which the corner values below are
	// counted.
	Engine::Screen::Device().SetSize(1080, 1920);
	Engine::Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	Engine::RectTransform& rect = SceneObject::Create("Safe").AddComponent<Engine::RectTransform>();
	rect.SetParent(&canvas.transform(), false);
	rect.SetAnchorMin({0, 0});
	// Anchors on opposite corners stretch the rectangle over the canvas, so the four offsets are
	// distances from its edges.
	rect.SetAnchorMax({1, 1});
	rect.SetSizeDelta({0, 0});
	// The setters return the rectangle, so calls can be nested. The inner call runs first, and the
	// outer one must leave the edge it set alone: bottom 145 has to survive setting top 80.
	TransformExtensions::SetTop(TransformExtensions::SetBottom(rect, 145), 80);
	TransformExtensions::SetLeft(TransformExtensions::SetRight(rect, 10), 20);
	EXPECT_FLOAT_EQ(rect.GetWorldCorners()[0].y, 145);
	EXPECT_FLOAT_EQ(rect.GetWorldCorners()[2].y, 1920 - 80);
	EXPECT_FLOAT_EQ(rect.GetWorldCorners()[0].x, 20);
	EXPECT_FLOAT_EQ(rect.GetWorldCorners()[2].x, 1080 - 10);
	Engine::RectTransform& badge = SceneObject::Create("Badge").AddComponent<Engine::RectTransform>();
	badge.SetParent(&canvas.transform(), false);
	badge.SetSizeDelta({200, 100});
	badge.SetLocalScale({2, 2, 1});
	// Centred at (540, 960) and scaled by 2: it spans 340..740 by 860..1060 wherever its pivot is.
	TransformExtensions::SetPivot(badge, {0, 1});
	EXPECT_FLOAT_EQ(badge.GetWorldCorners()[0].x, 340);
	EXPECT_FLOAT_EQ(badge.GetWorldCorners()[0].y, 860);
	// Pivot (0, 1) is the top left corner, so the position moves to the top edge, 960 + 50 * 2 =
	// 1060, while the corners stay.
	EXPECT_FLOAT_EQ(badge.position().y, 1060);
}

TEST(ValueExtensions, VectorsAndColours) {
	const Engine::Vector2 turned = VectorExtensions::Rotate({1, 0}, 90);
	// In single precision 90 degrees is not exactly a right angle, so the cosine is tiny but not
	// 0. The exact comparison pins that the result is not rounded.
	EXPECT_EQ(turned.x, std::cos(90 * 0.017453292f));
	EXPECT_NE(turned.x, 0.0f);
	EXPECT_FLOAT_EQ(turned.y, 1);
	const Engine::Vector3 points[] = {{0, 0, 0}, {2, 4, 6}};
	const Engine::Vector3 centre = VectorExtensions::GetCenterPosition(points);
	EXPECT_FLOAT_EQ(centre.y, 2);
	EXPECT_FLOAT_EQ(centre.z, 3);
	// No points give NaN, not the origin and not an exception; a caller with a possibly empty list
	// has to test for it.
	EXPECT_TRUE(std::isnan(VectorExtensions::GetCenterPosition({}).x));
	const Engine::Color set = ColorExtensions::SetB({0.1f, 0.2f, 0.3f, 0.4f}, 0.9f);
	EXPECT_EQ(set, (Engine::Color{0.1f, 0.2f, 0.9f, 0.4f}));
	EXPECT_EQ(ColorExtensions::SetAlpha(set, 1), (Engine::Color{0.1f, 0.2f, 0.9f, 1}));
}

TEST(ValueExtensions, SmoothDampTurnsTheShortWayAndHoldsAtZeroTime) {
	const Engine::Quaternion start = Engine::Quaternion::Euler(0, 10, 0);
	Engine::Vector4 velocity{0.1f, 0.2f, 0.3f, 0.4f};
	// A time step of 0 must return the start exactly and leave the velocity as it was, without
	// dividing by the step.
	const Engine::Quaternion held =
	    QuaternionExtensions::SmoothDamp(start, Engine::Quaternion::identity, velocity, 0.3f, 0.0f);
	EXPECT_EQ(held, start);
	EXPECT_FLOAT_EQ(velocity.w, 0.4f);
	const Engine::Quaternion goal = Engine::Quaternion::Euler(0, 40, 0);
	// A quaternion and its negation are the same rotation. Aiming at the negated one forces the
	// helper to pick the nearer sign; taken as it stands it would lead the long way round.
	const Engine::Quaternion negated{-goal.x, -goal.y, -goal.z, -goal.w};
	// The velocity is carried from call to call and must outlive the loop. The 200 steps of 0.02
	// last 4 time units, 40 times the smoothing time of 0.1.
	Engine::Vector4 v;
	Engine::Quaternion rotation = start;
	for (int i = 0; i < 200; ++i) {
		rotation = QuaternionExtensions::SmoothDamp(rotation, negated, v, 0.1f, 0.02f);
		// Never past the start on the far side: the turn stays between 10 and 40 degrees.
		ASSERT_LE(Engine::Quaternion::Angle(rotation, goal), 30.01f);
	}
	EXPECT_LT(Engine::Quaternion::Angle(rotation, goal), 0.1f);
}

TEST(ValueExtensions, ReversedCurvesMirrorTimeAndTangents) {
	Engine::AnimationCurve curve({{0, 0, 0, 2, 1.0f / 3, 0.2f}, {1, 1, 0.5f, 0, 0.4f, 1.0f / 3}});
	EXPECT_FLOAT_EQ(AnimationExtensions::GetDuration(curve), 1);
	// A key at time t moves to 1 - t. Its incoming and outgoing sides swap and the tangents change
	// sign: the last key's incoming 0.5 becomes the first key's outgoing -0.5, and its weight 0.4
	// moves along unsigned.
	const Engine::AnimationCurve reversed = AnimationExtensions::Reverse(curve);
	ASSERT_EQ(reversed.Length(), 2);
	EXPECT_FLOAT_EQ(reversed.Keys()[0].Value, 1);
	EXPECT_FLOAT_EQ(reversed.Keys()[0].InTangent, 0);
	EXPECT_FLOAT_EQ(reversed.Keys()[0].OutTangent, -0.5f);
	EXPECT_FLOAT_EQ(reversed.Keys()[0].InWeight, 1.0f / 3);
	EXPECT_FLOAT_EQ(reversed.Keys()[0].OutWeight, 0.4f);
	EXPECT_FLOAT_EQ(reversed.Keys()[1].InTangent, -2);
	EXPECT_NEAR(reversed.Evaluate(0.25f), curve.Evaluate(0.75f), 1e-5f);
	EXPECT_THROW((void)AnimationExtensions::GetDuration(Engine::AnimationCurve{}), std::out_of_range);
}
} // namespace
} // namespace Tarvo::EngineExtensions

namespace {
using Tarvo::EngineExtensions::AnimationExtensions;

class IdleState : public Engine::AnimatorStateBehaviour {};
class RunState : public Engine::AnimatorStateBehaviour {};
// Derives from RunState so that a lookup by exact type can be told from one that accepts
// subclasses.
class FastRunState : public RunState {};
} // namespace

TEST(AnimationExtensions, ResetPutsParametersOfTheKindBackToTheirDefaults) {
	using Type = Engine::AnimatorControllerParameterType;
	const struct Case {
		const char* Name;
		// The kind handed to Reset; no value means every kind. The fields after it are the values
		// expected afterwards.
		std::optional<Type> Kind;
		float Speed;
		int Lane;
		bool Falling;
		bool Jump;
		bool Land;
	} cases[] = {
	    // Changed values: Speed 9, Lane 5, Falling false, Jump set, Land reset.
	    {"every kind", std::nullopt, 0.5f, 2, true, false, true},
	    {"floats only", Type::Float, 0.5f, 5, false, true, false},
	    {"triggers only", Type::Trigger, 9.0f, 5, false, false, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop;
		Engine::Animator& animator = Engine::SceneObject::Create("Body").AddComponent<Engine::Animator>();
		// The defaults follow the kind in the order float, int, bool. A trigger uses the bool, so
		// Land is set by default and Jump is not.
		animator.AddParameter({"Speed", Type::Float, 0.5f});
		animator.AddParameter({"Lane", Type::Int, 0.0f, 2});
		animator.AddParameter({"Falling", Type::Bool, 0.0f, 0, true});
		animator.AddParameter({"Jump", Type::Trigger});
		animator.AddParameter({"Land", Type::Trigger, 0.0f, 0, true});
		animator.SetFloat("Speed", 9.0f);
		animator.SetInteger("Lane", 5);
		animator.SetBool("Falling", false);
		animator.SetTrigger("Jump");
		animator.ResetTrigger("Land");
		// Each parameter now differs from its default, so one that Reset skips keeps its changed
		// value and shows up below.
		AnimationExtensions::Reset(animator, c.Kind);
		EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), c.Speed);
		EXPECT_EQ(animator.GetInteger("Lane"), c.Lane);
		EXPECT_EQ(animator.GetBool("Falling"), c.Falling);
		EXPECT_EQ(animator.IsTriggerSet("Jump"), c.Jump);
		EXPECT_EQ(animator.IsTriggerSet("Land"), c.Land);
	}
}

TEST(AnimationExtensions, GetBehaviourTakesTheExactTypeOnly) {
	Engine::Testing::TestLoop loop;
	Engine::Animator& animator = Engine::SceneObject::Create("Body").AddComponent<Engine::Animator>();
	animator.AddBehaviour<IdleState>();
	// Added before the plain RunState, so a search that accepts subclasses would meet this one
	// first.
	FastRunState& fast = animator.AddBehaviour<FastRunState>();
	RunState& run = animator.AddBehaviour<RunState>();
	EXPECT_EQ(&AnimationExtensions::GetBehaviour<RunState>(animator), &run) << "the subclass before it is skipped";
	EXPECT_EQ(&AnimationExtensions::GetBehaviour<FastRunState>(animator), &fast);
	Engine::Animator& empty = Engine::SceneObject::Create("Other").AddComponent<Engine::Animator>();
	EXPECT_THROW((void)AnimationExtensions::GetBehaviour<IdleState>(empty), std::logic_error);
}
