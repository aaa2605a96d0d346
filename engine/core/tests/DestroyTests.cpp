/*
 * Checks when destroyed objects and components go, which callbacks run on the way, and what
 * handles and type searches report afterwards. Many tests use behaviours that append their
 * life-cycle messages to one static log, then compare it with an exact order. The fixture clears
 * that log before each of its tests, and some tests clear it again after building their objects,
 * so that set-up messages do not count. Frames advance only when a test steps the loop.
 */
#include "LifecycleLog.h"

#include "engine/core/Handle.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unordered_set>

using namespace Engine;
using Engine::Testing::TestLoop;
using Engine::Tests::Calls;
using Engine::Tests::MakeRecording;
using Engine::Tests::Recording;
using ::testing::ElementsAre;

namespace {
class DestroyTest : public ::testing::Test {
protected:
	void SetUp() override { Calls().clear(); }
	TestLoop m_Loop{0.02f};
};
} // namespace

TEST_F(DestroyTest, DeferredDestroyWaitsForTheEndOfTheFrameThenEveryHandleReadsNull) {
	Recording& recording = MakeRecording("a");
	const Handle<SceneObject> object(recording.sceneObject());
	const Handle<Recording> component(recording);
	const Handle<Transform> transform(recording.transform());
	m_Loop.Step();
	Object::Destroy(&recording.sceneObject());
	// Destroy only requests the removal: until the next step finishes, the handle still resolves
	// and the object still updates.
	EXPECT_EQ(object.Get(), &recording.sceneObject());
	m_Loop.Step();
	// It still updated in that frame, then went at its end.
	EXPECT_EQ(Tests::CallsOf("Update").size(), 2u);
	EXPECT_EQ(object.Get(), nullptr);
	EXPECT_EQ(component.Get(), nullptr);
	EXPECT_EQ(transform.Get(), nullptr);
	EXPECT_FALSE(object);
}

TEST_F(DestroyTest, DelayedDestroyWaitsForThatMuchScaledTime) {
	Recording& recording = MakeRecording("a");
	const Handle<Recording> handle(recording);
	Object::Destroy(&recording, 0.05f);
	// Two steps of 0.02 pass 0.04 of the 0.05 asked for, so the component stays; the third reaches
	// 0.06 and takes it.
	m_Loop.Step(2);
	EXPECT_TRUE(handle);
	m_Loop.Step();
	EXPECT_FALSE(handle);
	// Only the component went: its object stays.
	EXPECT_EQ(Object::FindAllOfType<Transform>().size(), 1u);
}

TEST_F(DestroyTest, DestroyImmediateRunsChildrenFirstOnDisableThenOnDestroy) {
	Recording& root = MakeRecording("root");
	Recording& child = MakeRecording("child", &root.transform());
	MakeRecording("grandchild", &child.transform());
	// A second Recording on the same object, which is why each child message appears twice below:
	// both OnDisable calls come before either OnDestroy.
	child.sceneObject().AddComponent<Recording>();
	MakeRecording("sibling", &root.transform());
	// A root of its own, to show that the destruction stays within the tree it was given.
	Recording& bystander = MakeRecording("bystander");
	const Handle<Recording> bystanderHandle(bystander);
	Calls().clear();
	Object::DestroyImmediate(&root.sceneObject());
	// Depth first: an object's children are finished before it gets its own messages, and siblings
	// go in the order they were attached.
	EXPECT_THAT(Calls(), ElementsAre("grandchild:OnDisable", "grandchild:OnDestroy", "child:OnDisable",
	                                 "child:OnDisable", "child:OnDestroy", "child:OnDestroy", "sibling:OnDisable",
	                                 "sibling:OnDestroy", "root:OnDisable", "root:OnDestroy"));
	EXPECT_TRUE(bystanderHandle);
	// Six recordings were made, two of them on the child; only the bystander's is left.
	EXPECT_EQ(Object::FindAllOfType<Recording>().size(), 1u);
}

TEST_F(DestroyTest, ObjectNeverAwokenGetsNoOnDestroyAndDisabledOneNoOnDisable) {
	SceneObject& inactive = SceneObject::Create("inactive");
	// Set before the component is added, so that component never wakes and has no OnDestroy to
	// receive.
	inactive.SetActive(false);
	inactive.AddComponent<Recording>();
	Recording& disabled = MakeRecording("disabled");
	disabled.SetEnabled(false);
	// Also drops whatever disabling logged, so an OnDisable found below could only come from the
	// destruction.
	Calls().clear();
	Object::DestroyImmediate(&inactive);
	Object::DestroyImmediate(&disabled.sceneObject());
	EXPECT_THAT(Calls(), ElementsAre("disabled:OnDestroy"));
}

TEST_F(DestroyTest, DestroyingItselfFromUpdateIsSafeAndTheTransformCannotBeDestroyedAlone) {
	struct SelfDestroying : Behaviour {
		void Update() override {
			DestroyImmediate(&sceneObject());
			// Touches the static log and no member, because the behaviour has already been
			// destroyed here. Two steps yielding a single "after" show that Update ran once.
			Tests::Calls().push_back("after");
		}
	};
	const Handle<SelfDestroying> handle(SceneObject::Create("self").AddComponent<SelfDestroying>());
	m_Loop.Step(2);
	EXPECT_FALSE(handle);
	EXPECT_THAT(Calls(), ElementsAre("after"));

	Engine::Testing::LogCapture capture;
	SceneObject& object = SceneObject::Create("kept");
	// The request is refused with one logged error, and the object keeps its transform.
	Object::DestroyImmediate(&object.transform());
	EXPECT_EQ(&object.transform().sceneObject(), &object);
	EXPECT_EQ(
	    capture.Count(LogType::Error, "[Object] A Transform cannot be destroyed; destroy its scene object instead"), 1);
}

TEST(Handles, ZeroIsNullAndAReusedSlotNeverRevivesAnOldHandle) {
	TestLoop loop;
	const Handle<SceneObject> none;
	EXPECT_EQ(none.Get(), nullptr);
	EXPECT_EQ(Handle<SceneObject>(nullptr), none);
	SceneObject& first = SceneObject::Create("first");
	const Handle<SceneObject> stale(first);
	Object::DestroyImmediate(&first);
	// Runs a frame between the two objects, so the first one's slot can be taken by the second.
	// The old handle must still read null and differ from the new one.
	loop.Step();
	SceneObject& second = SceneObject::Create("second");
	const Handle<SceneObject> fresh(second);
	EXPECT_EQ(stale.Get(), nullptr);
	EXPECT_EQ(fresh.Get(), &second);
	EXPECT_NE(stale, fresh);
	// Handles convert up the class tree and hash as keys.
	Recording& recording = second.AddComponent<Recording>();
	const Handle<Behaviour> asBase = Handle<Recording>(recording);
	EXPECT_EQ(asBase.Get(), &recording);
	const std::unordered_set<Handle<SceneObject>> set{fresh, stale};
	// A dead handle remains a key of its own, while a handle made anew from the same live object
	// finds the existing entry.
	EXPECT_EQ(set.size(), 2u);
	EXPECT_TRUE(set.contains(Handle<SceneObject>(second)));
}

TEST(FindAllOfType, FindsComponentsOnActiveObjectsInCreationOrderIncludingDerivedTypes) {
	TestLoop loop;
	struct Special : Recording {};
	Recording& first = MakeRecording("first");
	Recording& disabled = MakeRecording("disabled");
	disabled.SetEnabled(false);
	SceneObject& inactive = SceneObject::Create("inactive");
	inactive.SetActive(false);
	Recording& hidden = inactive.AddComponent<Recording>();
	SceneObject& parent = SceneObject::Create("parent");
	Special& special = SceneObject::Create("special").AddComponent<Special>();
	special.transform().SetParent(&parent.transform());
	// A disabled component counts, since only its object's activity matters here. The one on the
	// inactive object is left out, and Special is found through its base type.
	EXPECT_THAT(Object::FindAllOfType<Recording>(), ElementsAre(&first, &disabled, &special));
	EXPECT_THAT(Object::FindAllOfType<Special>(), ElementsAre(&special));
	EXPECT_EQ(Object::FindFirstOfType<Recording>(), &first);
	// Passing true adds components on inactive objects, at their place in creation order: hidden
	// stands between disabled and special.
	EXPECT_THAT(Object::FindAllOfType<Recording>(true), ElementsAre(&first, &disabled, &hidden, &special));
	// Special's own object is still switched on, but an inactive parent is enough to hide it from
	// the search.
	parent.SetActive(false);
	EXPECT_EQ(Object::FindFirstOfType<Special>(), nullptr);
	Object::Destroy(&first.sceneObject());
	// Destroy is deferred, so the next recording becomes the first match only after a step.
	loop.Step();
	EXPECT_EQ(Object::FindFirstOfType<Recording>(), &disabled);
}

// The answer is remembered between changes: each change below, asked about at once in the same frame, must show.
TEST(FindAllOfType, AnswersForTheHierarchyAsItStandsAfterEachChangeWithinAFrame) {
	TestLoop loop;
	SceneObject& holder = SceneObject::Create("holder");
	Recording& first = holder.AddComponent<Recording>();
	EXPECT_THAT(Object::FindAllOfType<Recording>(), ElementsAre(&first));
	Recording& second = holder.AddComponent<Recording>();
	EXPECT_THAT(Object::FindAllOfType<Recording>(), ElementsAre(&first, &second));
	// Removes one component and leaves the holder with the second, so a remembered answer of two
	// would be caught.
	Object::DestroyImmediate(&first);
	EXPECT_THAT(Object::FindAllOfType<Recording>(), ElementsAre(&second));
	holder.SetActive(false);
	EXPECT_EQ(Object::FindFirstOfType<Recording>(), nullptr);
	EXPECT_THAT(Object::FindAllOfType<Recording>(true), ElementsAre(&second));
	holder.SetActive(true);
	EXPECT_EQ(Object::FindFirstOfType<Recording>(), &second);
	Object::DestroyImmediate(&holder);
	// Even a search that includes inactive objects must not return components of a destroyed one.
	EXPECT_TRUE(Object::FindAllOfType<Recording>(true).empty());
}
