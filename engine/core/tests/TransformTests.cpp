/*
 * Checks Transform hierarchies: how a child's local placement combines with its ancestors, how
 * reparenting treats placement, and how children and components are found. The fixture gives each
 * test a fresh loop and two unparented objects, which the tests link themselves with SetParent.
 * Most checks work out a world or local value by hand and compare it with ExpectNear, so rounding
 * in the rotations does no harm. The table test at the end reads the leaf before and after each
 * change above it, to show that no earlier result lingers.
 */
#include "engine/core/Behaviour.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::TestLoop;

namespace {
using Engine::Testing::ExpectNear;

class TransformTest : public ::testing::Test {
protected:
	TestLoop m_Loop;
	// Members are built in declaration order, so the loop exists before these objects. Building a
	// TestLoop resets the engine, and a reset drops what was made earlier.
	Transform& m_Parent = SceneObject::Create("parent").transform();
	Transform& m_Child = SceneObject::Create("child").transform();
};
} // namespace

TEST_F(TransformTest, ChildPlacementComposesParentPositionRotationAndScale) {
	m_Parent.SetLocalPosition({10, 0, 0});
	m_Parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
	m_Parent.SetLocalScale({2, 2, 2});
	m_Child.SetParent(&m_Parent, false);
	m_Child.SetLocalPosition({0, 0, 1});
	// Local forward 1, scaled to 2, turned right by the parent's yaw, moved by 10 along x.
	ExpectNear(m_Child.position(), {12, 0, 0});
	ExpectNear(m_Child.forward(), Vector3::right);
	ExpectNear(m_Child.lossyScale(), {2, 2, 2});
	// The point takes scale, then rotation, then position: (0, 1, 1) doubles to (0, 2, 2), the yaw
	// turns it to (2, 2, 0), and the parent's position brings it to (12, 2, 0).
	ExpectNear(m_Parent.TransformPoint({0, 1, 1}), {12, 2, 0});
	ExpectNear(m_Parent.InverseTransformPoint({12, 2, 0}), {0, 1, 1});
	// A direction is only rotated and keeps length 1; a vector is scaled as well, giving length 2.
	// Neither gets the parent's position.
	ExpectNear(m_Parent.TransformDirection(Vector3::forward), Vector3::right);
	ExpectNear(m_Parent.TransformVector(Vector3::forward), {2, 0, 0});
	// World to local undoes the steps in reverse: less the parent's position (0, 0, -4), turned
	// back (4, 0, 0), halved (2, 0, 0).
	m_Child.SetPosition({10, 0, -4});
	ExpectNear(m_Child.localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnlessAskedNotTo) {
	m_Parent.SetLocalPosition({0, 5, 0});
	m_Parent.SetLocalRotation(Quaternion::Euler(0, 0, 90));
	m_Child.SetLocalPosition({1, 0, 0});
	// Without the second argument the world placement is kept, so the local one is recomputed.
	// Relative to the parent the child is at (1, -5, 0); undoing the quarter turn about z gives
	// (-5, -1, 0).
	m_Child.SetParent(&m_Parent);
	ExpectNear(m_Child.position(), {1, 0, 0});
	ExpectNear(m_Child.eulerAngles(), {0, 0, 0});
	ExpectNear(m_Child.localPosition(), {-5, -1, 0});
	// With false the local values stay and the world placement gives way: the old local (-5, -1,
	// 0) is now read as a world position.
	m_Child.SetParent(nullptr, false);
	ExpectNear(m_Child.position(), {-5, -1, 0});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndAreFoundByNameOrPath) {
	m_Child.SetParent(&m_Parent);
	Transform& second = SceneObject::Create("second").transform();
	second.SetParent(&m_Parent);
	Transform& leaf = SceneObject::Create("leaf").transform();
	leaf.SetParent(&second);
	EXPECT_EQ(m_Parent.childCount(), 2);
	EXPECT_EQ(m_Parent.GetChild(1), &second);
	// An index past the last child gives null.
	EXPECT_EQ(m_Parent.GetChild(2), nullptr);
	EXPECT_EQ(m_Parent.Find("second/leaf"), &leaf);
	// Find matches a name against direct children; a deeper object needs its whole path, and each
	// step must be the real parent. The leaf hangs under second, not under child.
	EXPECT_EQ(m_Parent.Find("leaf"), nullptr);
	EXPECT_EQ(m_Parent.Find("child/leaf"), nullptr);
	// Moving second to the front pushes the other child from index 0 to 1.
	second.SetAsFirstSibling();
	EXPECT_EQ(second.GetSiblingIndex(), 0);
	EXPECT_EQ(m_Child.GetSiblingIndex(), 1);
	EXPECT_TRUE(leaf.IsChildOf(m_Parent));
	EXPECT_EQ(&leaf.root(), &m_Parent);
}

TEST_F(TransformTest, ParentingUnderItsOwnSubtreeIsRefused) {
	m_Child.SetParent(&m_Parent);
	Engine::Testing::LogCapture capture;
	// Both ways of making a loop are tried, under a descendant and under itself. Each logs one
	// error and leaves the existing links alone, hence the count of 2.
	m_Parent.SetParent(&m_Child);
	m_Parent.SetParent(&m_Parent);
	EXPECT_EQ(m_Parent.parent(), nullptr);
	EXPECT_EQ(m_Child.parent(), &m_Parent);
	EXPECT_EQ(
	    capture.Count(LogType::Error, "[Transform] An object cannot be parented under itself or its own descendants"),
	    2);
}

TEST_F(TransformTest, LookAtRotateAndTranslateMoveInTheExpectedFrames) {
	m_Child.LookAt(Vector3{0, 0, -5});
	ExpectNear(m_Child.forward(), Vector3::back);
	m_Child.SetRotation(Quaternion::Euler(0, 90, 0));
	// Translate uses the object's own axes unless told otherwise: after the yaw of 90, local
	// forward is world +x. With Space::World the same vector moves it along world z.
	m_Child.Translate(Vector3::forward);
	ExpectNear(m_Child.position(), {1, 0, 0});
	m_Child.Translate(Vector3::forward, Space::World);
	ExpectNear(m_Child.position(), {1, 0, 1});
	m_Child.Rotate({90, 0, 0});
	// Pitch about the turned local x: forward (world +x) dips down.
	ExpectNear(m_Child.forward(), Vector3::down);
	m_Child.SetRotation(Quaternion::identity);
	m_Child.Rotate({0, 90, 0}, Space::World);
	ExpectNear(m_Child.forward(), Vector3::right);
}

TEST_F(TransformTest, RotateAroundMovesOnTheCircleAndTurnsWithIt) {
	m_Child.SetPosition({3, 1, 0});
	// A quarter turn about the vertical line through (1, 0, 0): (3, 1, 0) goes to (1, 1, -2).
	m_Child.RotateAround({1, 0, 0}, Vector3::up, 90.0f);
	ExpectNear(m_Child.position(), {1, 1, -2});
	// The orientation turns by the same angle as the position, so forward swings from +z to +x.
	ExpectNear(m_Child.forward(), Vector3::right);
	m_Child.RotateAround({1, 1, 5}, Vector3::forward, 45.0f);
	ExpectNear(m_Child.position(), {1, 1, -2}); // on the axis: it stays
}

TEST_F(TransformTest, ComponentLookupsSearchDownOrUpSkippingInactiveObjects) {
	struct Marker : Behaviour {};
	m_Child.SetParent(&m_Parent);
	Marker& onChild = m_Child.sceneObject().AddComponent<Marker>();
	EXPECT_EQ(m_Parent.GetComponentInChildren<Marker>(), &onChild);
	EXPECT_EQ(m_Parent.GetComponent<Marker>(), nullptr);
	// The upward search begins at the object itself, so the child's own transform is found before
	// its parent's.
	EXPECT_EQ(m_Child.GetComponentInParent<Transform>(), &m_Child);
	Marker& onParent = m_Parent.sceneObject().AddComponent<Marker>();
	EXPECT_EQ(m_Child.GetComponentInParent<Marker>(), &onChild);
	// From here the child is inactive: the downward search leaves it out unless passed true, and
	// the upward search passes over it to the parent's marker.
	m_Child.sceneObject().SetActive(false);
	EXPECT_EQ(m_Parent.GetComponentsInChildren<Marker>().size(), 1u);
	EXPECT_EQ(m_Parent.GetComponentsInChildren<Marker>(true).size(), 2u);
	EXPECT_EQ(m_Child.GetComponentInParent<Marker>(), &onParent);
	// The two are the object's transform, which is a component too, and the marker.
	EXPECT_EQ(m_Parent.sceneObject().GetComponents<Component>().size(), 2u);
}

TEST_F(TransformTest, DerivedTransformReplacesTheTransformKeepingPlacementAndChildren) {
	struct Rectangle : Transform {
		int ParentChanges = 0;
		void OnParentChanged() override { ++ParentChanges; }
	};
	m_Child.SetParent(&m_Parent);
	m_Parent.SetLocalPosition({1, 2, 3});
	SceneObject& object = m_Parent.sceneObject();
	// Adding a component derived from Transform swaps out the object's transform. m_Parent still
	// refers to the replaced one, so everything below goes through object or rectangle.
	Rectangle& rectangle = object.AddComponent<Rectangle>();
	EXPECT_EQ(&object.transform(), &rectangle);
	EXPECT_EQ(object.GetComponent<Rectangle>(), &rectangle);
	ExpectNear(rectangle.localPosition(), {1, 2, 3});
	ASSERT_EQ(rectangle.childCount(), 1);
	// The child's parent link must have been moved to the new transform as well, not just the list
	// of children.
	EXPECT_EQ(rectangle.GetChild(0)->parent(), &rectangle);
	rectangle.SetParent(&SceneObject::Create("new parent").transform());
	// One call for the one SetParent; taking over the old transform's place did not count as a
	// parent change.
	EXPECT_EQ(rectangle.ParentChanges, 1);
}

TEST(TransformWorldMatrices, FollowEveryChangeAboveAfterBeingRead) {
	struct Case {
		const char* Name;
		// A plain function pointer is enough because the lambdas capture nothing; each leaves the
		// parameters it doesn't use unnamed.
		void (*Change)(Transform& root, Transform& middle, Transform& leaf);
		Vector3 LeafOrigin;
	};
	// The leaf sits at local (1, 0, 0) under a middle at (0, 2, 0) under a root at (10, 0, 0): world (11, 2, 0).
	const Case cases[] = {
	    {"root moves",
	     [](Transform& root, Transform&, Transform&) {
		     root.SetLocalPosition({0, 0, 5});
	     },
	     {1, 2, 5}},
	    {"middle scales",
	     [](Transform&, Transform& middle, Transform&) {
		     // The scale stretches the leaf's offset from (1, 0, 0) to (3, 0, 0) but not the
		     // middle's own position: 10 + 3 = 13 along x.
		     middle.SetLocalScale({3, 3, 3});
	     },
	     {13, 2, 0}},
	    {"root turns a quarter about y",
	     [](Transform& root, Transform&, Transform&) { root.SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
	     {10, 2, -1}},
	    {"middle moved in world space",
	     [](Transform&, Transform& middle, Transform&) {
		     middle.SetPosition({0, 0, 0});
	     },
	     {1, 0, 0}},
	    {"leaf leaves its parent",
	     [](Transform&, Transform&, Transform& leaf) { leaf.SetParent(nullptr, false); },
	     {1, 0, 0}},
	    {"middle moves under another root",
	     [](Transform&, Transform& middle, Transform&) {
		     // The new root sits at the origin and the middle keeps its local (0, 2, 0), so the
		     // leaf lands at (1, 2, 0).
		     middle.SetParent(&SceneObject::Create("other").transform(), false);
	     },
	     {1, 2, 0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A loop for each case resets the engine, so objects of the previous case don't carry
		// over.
		TestLoop loop;
		Transform& root = SceneObject::Create("root").transform();
		Transform& middle = SceneObject::Create("middle").transform();
		Transform& leaf = SceneObject::Create("leaf").transform();
		root.SetLocalPosition({10, 0, 0});
		middle.SetParent(&root, false);
		middle.SetLocalPosition({0, 2, 0});
		leaf.SetParent(&middle, false);
		leaf.SetLocalPosition({1, 0, 0});
		// These reads must come before the change: a matrix remembered from here, in either
		// direction, would then show up as a wrong answer afterwards.
		ExpectNear(leaf.TransformPoint(Vector3::zero), {11, 2, 0});
		ExpectNear(leaf.InverseTransformPoint({11, 2, 0}), Vector3::zero);
		c.Change(root, middle, leaf);
		ExpectNear(leaf.TransformPoint(Vector3::zero), c.LeafOrigin);
		ExpectNear(leaf.InverseTransformPoint(c.LeafOrigin), Vector3::zero);
	}
}
