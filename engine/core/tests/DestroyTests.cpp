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
	const Handle<GameObject> object(recording.gameObject());
	const Handle<Recording> component(recording);
	const Handle<Transform> transform(recording.transform());
	m_Loop.Step();
	Object::Destroy(&recording.gameObject());
	EXPECT_EQ(object.Get(), &recording.gameObject());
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
	m_Loop.Step(2);
	EXPECT_TRUE(handle);
	m_Loop.Step();
	EXPECT_FALSE(handle);
	// Only the component went: its object stays.
	EXPECT_EQ(Object::FindObjectsOfType<Transform>().size(), 1u);
}

TEST_F(DestroyTest, DestroyImmediateRunsChildrenFirstOnDisableThenOnDestroy) {
	Recording& root = MakeRecording("root");
	Recording& child = MakeRecording("child", &root.transform());
	MakeRecording("grandchild", &child.transform());
	child.gameObject().AddComponent<Recording>();
	MakeRecording("sibling", &root.transform());
	Recording& bystander = MakeRecording("bystander");
	const Handle<Recording> bystanderHandle(bystander);
	Calls().clear();
	Object::DestroyImmediate(&root.gameObject());
	EXPECT_THAT(Calls(), ElementsAre("grandchild:OnDisable", "grandchild:OnDestroy", "child:OnDisable",
	                                 "child:OnDisable", "child:OnDestroy", "child:OnDestroy", "sibling:OnDisable",
	                                 "sibling:OnDestroy", "root:OnDisable", "root:OnDestroy"));
	EXPECT_TRUE(bystanderHandle);
	EXPECT_EQ(Object::FindObjectsOfType<Recording>().size(), 1u);
}

TEST_F(DestroyTest, ObjectNeverAwokenGetsNoOnDestroyAndDisabledOneNoOnDisable) {
	GameObject& inactive = GameObject::Create("inactive");
	inactive.SetActive(false);
	inactive.AddComponent<Recording>();
	Recording& disabled = MakeRecording("disabled");
	disabled.SetEnabled(false);
	Calls().clear();
	Object::DestroyImmediate(&inactive);
	Object::DestroyImmediate(&disabled.gameObject());
	EXPECT_THAT(Calls(), ElementsAre("disabled:OnDestroy"));
}

TEST_F(DestroyTest, DestroyingItselfFromUpdateIsSafeAndTheTransformCannotBeDestroyedAlone) {
	struct SelfDestroying : Behaviour {
		void Update() override {
			DestroyImmediate(&gameObject());
			Tests::Calls().push_back("after");
		}
	};
	const Handle<SelfDestroying> handle(GameObject::Create("self").AddComponent<SelfDestroying>());
	m_Loop.Step(2);
	EXPECT_FALSE(handle);
	EXPECT_THAT(Calls(), ElementsAre("after"));

	Engine::Testing::LogCapture capture;
	GameObject& object = GameObject::Create("kept");
	Object::DestroyImmediate(&object.transform());
	EXPECT_EQ(&object.transform().gameObject(), &object);
	EXPECT_EQ(
	    capture.Count(LogType::Error, "[Object] A Transform cannot be destroyed; destroy its game object instead"), 1);
}

TEST(Handles, ZeroIsNullAndAReusedSlotNeverRevivesAnOldHandle) {
	TestLoop loop;
	const Handle<GameObject> none;
	EXPECT_EQ(none.Get(), nullptr);
	EXPECT_EQ(Handle<GameObject>(nullptr), none);
	GameObject& first = GameObject::Create("first");
	const Handle<GameObject> stale(first);
	Object::DestroyImmediate(&first);
	loop.Step();
	GameObject& second = GameObject::Create("second");
	const Handle<GameObject> fresh(second);
	EXPECT_EQ(stale.Get(), nullptr);
	EXPECT_EQ(fresh.Get(), &second);
	EXPECT_NE(stale, fresh);
	// Handles convert up the class tree and hash as keys.
	Recording& recording = second.AddComponent<Recording>();
	const Handle<Behaviour> asBase = Handle<Recording>(recording);
	EXPECT_EQ(asBase.Get(), &recording);
	const std::unordered_set<Handle<GameObject>> set{fresh, stale};
	EXPECT_EQ(set.size(), 2u);
	EXPECT_TRUE(set.contains(Handle<GameObject>(second)));
}

TEST(FindObjectsOfType, FindsComponentsOnActiveObjectsInCreationOrderIncludingDerivedTypes) {
	TestLoop loop;
	struct Special : Recording {};
	Recording& first = MakeRecording("first");
	Recording& disabled = MakeRecording("disabled");
	disabled.SetEnabled(false);
	GameObject& inactive = GameObject::Create("inactive");
	inactive.SetActive(false);
	Recording& hidden = inactive.AddComponent<Recording>();
	GameObject& parent = GameObject::Create("parent");
	Special& special = GameObject::Create("special").AddComponent<Special>();
	special.transform().SetParent(&parent.transform());
	EXPECT_THAT(Object::FindObjectsOfType<Recording>(), ElementsAre(&first, &disabled, &special));
	EXPECT_THAT(Object::FindObjectsOfType<Special>(), ElementsAre(&special));
	EXPECT_EQ(Object::FindObjectOfType<Recording>(), &first);
	EXPECT_THAT(Object::FindObjectsOfType<Recording>(true), ElementsAre(&first, &disabled, &hidden, &special));
	parent.SetActive(false);
	EXPECT_EQ(Object::FindObjectOfType<Special>(), nullptr);
	Object::Destroy(&first.gameObject());
	loop.Step();
	EXPECT_EQ(Object::FindObjectOfType<Recording>(), &disabled);
}
