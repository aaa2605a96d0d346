/*
 * Checks that a prototype is built once from its registered template, stays asleep and out of
 * sight, and serves as the source for active copies. A build counter shows whether the builder ran
 * again, and the shared call log shows whether anything woke.
 */
#include "LifecycleLog.h"

#include "engine/core/Prototypes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;
using Engine::Tests::Calls;
using Engine::Tests::Recording;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Counts runs of BuildBrick; a cached prototype keeps it at 1 over repeated lookups.
int s_Builds = 0;

/// Copyable, so a copy of the prototype carries it.
class Marker : public Recording {
public:
	int Variant = 0;
	// Copies through the copy constructor, which is how Variant reaches the instance.
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

SceneObject& BuildBrick() {
	++s_Builds;
	SceneObject& root = SceneObject::Create("Brick");
	SceneObject& end = SceneObject::Create("End");
	end.transform().SetParent(&root.transform(), false);
	end.transform().SetLocalPosition({0, 0, 4});
	// Set on the root's marker only, so a copy with 3 must have taken its value from this one and
	// not from a default.
	root.AddComponent<Marker>().Variant = 3;
	end.AddComponent<Marker>();
	return root;
}

class PrototypeTest : public ::testing::Test {
protected:
	// The fixture's loop is constructed before SetUp runs, so the template is registered with the
	// loop already in place.
	void SetUp() override {
		Calls().clear();
		s_Builds = 0;
		Templates::Register("Brick", BuildBrick);
	}
	TestLoop m_Loop;
};
} // namespace

TEST_F(PrototypeTest, IsBuiltOnceAndNeverWakesNorShowsInLookupsOrScenes) {
	const SceneObject* first = Prototypes::Get("Brick");
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(Prototypes::Get("Brick"), first);
	EXPECT_EQ(s_Builds, 1);
	EXPECT_EQ(first->GetComponent<Marker>()->Variant, 3);
	EXPECT_EQ(first->transform().GetChild(0)->localPosition(), Vector3(0, 0, 4));
	EXPECT_FALSE(first->activeInHierarchy());

	m_Loop.Step(3);
	EXPECT_THAT(Calls(), IsEmpty());
	// Both of the prototype's markers exist at this point, yet the lookup must not find them.
	EXPECT_EQ(Object::FindFirstOfType<Marker>(true), nullptr);
	for (const SceneObject* root : SceneManager::GetActiveScene().GetRootSceneObjects()) {
		EXPECT_NE(root->name(), "Prototypes");
		EXPECT_NE(root->name(), "Brick");
	}
}

TEST_F(PrototypeTest, InstantiatingCopiesItAsAnActiveObjectThatWakes) {
	const SceneObject* prototype = Prototypes::Get("Brick");
	ASSERT_NE(prototype, nullptr);
	SceneObject& level = SceneObject::Create("Level");
	// Given one component, the call copies the whole object with its children and returns the
	// matching component of the copy. That is why End wakes too.
	Marker* copy = Object::Instantiate(*prototype->GetComponent<Marker>(), &level.transform());
	ASSERT_NE(copy, nullptr);
	EXPECT_TRUE(copy->sceneObject().activeInHierarchy());
	EXPECT_EQ(copy->Variant, 3);
	EXPECT_EQ(copy->transform().parent(), &level.transform());
	EXPECT_THAT(Calls(), ElementsAre("Brick:Awake", "Brick:OnEnable", "End:Awake", "End:OnEnable"));
	// The two are the copy's root and its End; the prototype's own pair is not counted.
	EXPECT_EQ(Object::FindAllOfType<Marker>().size(), 2u);
	EXPECT_EQ(s_Builds, 1);
}

TEST_F(PrototypeTest, SurvivesSceneLoadsAndReportsAMissingTemplate) {
	SceneManager::RegisterScene("Next", [] { SceneObject::Create("Ground"); });
	const SceneObject* prototype = Prototypes::Get("Brick");
	SceneManager::LoadScene("Next");
	m_Loop.Step(2);
	// The same pointer and a build count of 1 show that the load did not destroy and rebuild it.
	EXPECT_EQ(Prototypes::Get("Brick"), prototype);
	EXPECT_EQ(s_Builds, 1);

	LogCapture capture;
	EXPECT_EQ(Prototypes::Get("Missing"), nullptr);
	EXPECT_EQ(capture.Count(LogType::Error, "[Templates] No template named \"Missing\""), 1);
}
