/*
 * Checks the two ways to make an instance, running a named template's factory and copying an
 * existing tree, for the state that arrives and the moment Awake runs. A wagon with a seat as its
 * child, and a follower pointing at that seat, serves as the sample for both. The follower logs
 * its Awake and notes whether it had a parent by then, which ties the callbacks to the placing of
 * the tree.
 */
#include "LifecycleLog.h"

#include "engine/core/Handle.h"
#include "engine/core/Templates.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;
using Engine::Tests::Calls;
using ::testing::ElementsAre;

namespace {
/// Copyable, with a reference that a copy must point inside its own tree, and one outside it that it keeps.
class Follower : public Behaviour {
public:
	Handle<Transform> Target;
	Handle<SceneObject> Outside;
	int Speed = 0;
	bool FoundParentOnAwake = false;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
	// Only Target is offered to the map; Outside is left as Clone copied it.
	void RemapReferences(const CloneMap& map) override { map.Remap(Target); }

protected:
	void Awake() override {
		FoundParentOnAwake = transform().parent() != nullptr;
		Calls().push_back(name() + ":Awake");
	}
};

/// No copy hook: left out of copies.
class Uncopyable : public Behaviour {};

SceneObject& BuildWagon() {
	SceneObject& root = SceneObject::Create("Wagon");
	SceneObject& seat = SceneObject::Create("Seat");
	seat.transform().SetParent(&root.transform(), false);
	// Set after the parenting, so the offset is relative to the wagon.
	seat.transform().SetLocalPosition({0, 1, 0});
	Follower& follower = root.AddComponent<Follower>();
	follower.Target = Handle<Transform>(seat.transform());
	follower.Speed = 7;
	return root;
}

class InstantiateTest : public ::testing::Test {
protected:
	void SetUp() override { Calls().clear(); }
	TestLoop m_Loop;
};
} // namespace

TEST_F(InstantiateTest, TemplateIsBuiltByItsFactoryAndWakesOnlyOncePlacedUnderItsParent) {
	Templates::Register("Wagon", BuildWagon);
	SceneObject& train = SceneObject::Create("Train");
	SceneObject* wagon = Object::Instantiate("Wagon", &train.transform());
	ASSERT_NE(wagon, nullptr);
	EXPECT_EQ(wagon->transform().parent(), &train.transform());
	const Follower* follower = wagon->GetComponent<Follower>();
	ASSERT_NE(follower, nullptr);
	EXPECT_TRUE(follower->FoundParentOnAwake);
	EXPECT_THAT(Calls(), ElementsAre("Wagon:Awake"));
	EXPECT_EQ(wagon->scene(), train.scene());
	// The factory's product is itself the instance: no separate template object remains that a
	// search could find.
	EXPECT_EQ(Object::FindAllOfType<Follower>().size(), 1u);

	LogCapture capture;
	EXPECT_EQ(Object::Instantiate("Missing"), nullptr);
	EXPECT_EQ(capture.Count(LogType::Error, "[Templates] No template named \"Missing\""), 1);
}

TEST_F(InstantiateTest, ATemplatePlacedInsideAnotherWhileItIsBuiltWakesNothingOfTheOuterBeforeItIsPlaced) {
	Templates::Register("Wagon", BuildWagon);
	// A train whose wagon is a nested template, with a behaviour added after the wagon is placed.
	Templates::Register("Train", []() -> SceneObject& {
		SceneObject& train = SceneObject::Create("Train");
		// Placed under a train that is still in staging, so the wagon has its final parent but
		// stays inactive and does not wake yet.
		static_cast<void>(Object::Instantiate("Wagon", &train.transform()));
		// Created after the inner staging has closed, while the outer one is still open, so it too
		// must start hidden.
		SceneObject& engine = SceneObject::Create("Engine");
		engine.transform().SetParent(&train.transform(), false);
		engine.AddComponent<Follower>();
		Calls().push_back("built");
		return train;
	});
	SceneObject& level = SceneObject::Create("Level");
	SceneObject* train = Object::Instantiate("Train", &level.transform());
	ASSERT_NE(train, nullptr);
	EXPECT_EQ(train->transform().parent(), &level.transform());
	// "built" comes first because the factory logs it before returning, and the whole train wakes
	// only when placed under the level.
	EXPECT_THAT(Calls(), ElementsAre("built", "Wagon:Awake", "Engine:Awake"));
}

TEST_F(InstantiateTest, CopyingATreeCopiesStateAndPointsInnerReferencesAtTheCopy) {
	SceneObject& original = BuildWagon();
	original.SetLayer(5);
	original.transform().SetLocalPosition({3, 0, 0});
	Follower& source = *original.GetComponent<Follower>();
	SceneObject& elsewhere = SceneObject::Create("Elsewhere");
	source.Outside = Handle<SceneObject>(elsewhere);
	original.AddComponent<Uncopyable>();
	Calls().clear();

	LogCapture capture;
	// Given a component, Instantiate copies the whole object with its children and returns the
	// matching component of the copy.
	Follower* copy = Object::Instantiate(source);
	ASSERT_NE(copy, nullptr);
	EXPECT_NE(copy, &source);
	EXPECT_EQ(copy->Speed, 7);
	EXPECT_EQ(copy->sceneObject().layer(), 5);
	EXPECT_EQ(copy->sceneObject().name(), "Wagon");
	EXPECT_EQ(copy->transform().localPosition(), Vector3(3, 0, 0));
	ASSERT_EQ(copy->transform().childCount(), 1);
	// The seat was copied after the follower's object, so this holds only because references are
	// remapped once the full tree exists.
	EXPECT_EQ(copy->Target.Get(), copy->transform().GetChild(0));
	EXPECT_EQ(copy->transform().GetChild(0)->localPosition(), Vector3(0, 1, 0));
	EXPECT_EQ(copy->Outside.Get(), &elsewhere);
	EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
	// Remapping changes the copy alone; the source still points at its own seat.
	EXPECT_EQ(source.Target.Get(), original.transform().GetChild(0));
	EXPECT_THAT(Calls(), ElementsAre("Wagon:Awake"));
	EXPECT_EQ(
	    capture.CountContaining(LogType::Warning, "[Object] Instantiate leaves out components without a copy hook: "),
	    1);
	// A second copy leaves out the same component type again, but that type has already been
	// warned about, so the capture still holds one entry.
	Object::Instantiate(original);
	EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(InstantiateTest, InactiveOriginalGivesAnInactiveCopyThatWakesWhenActivated) {
	SceneObject& original = BuildWagon();
	original.SetActive(false);
	// The wagon woke when it was built, so that entry is dropped to leave only what the copy logs.
	Calls().clear();
	SceneObject& copy = Object::Instantiate(original);
	EXPECT_FALSE(copy.activeSelf());
	EXPECT_TRUE(Calls().empty());
	// Original and copy are both inactive, so the search finds neither.
	EXPECT_EQ(Object::FindFirstOfType<Follower>(), nullptr);
	copy.SetActive(true);
	EXPECT_THAT(Calls(), ElementsAre("Wagon:Awake"));
	// The original is still inactive, so the match can only be the copy's follower.
	EXPECT_EQ(Object::FindFirstOfType<Follower>(), copy.GetComponent<Follower>());
}
