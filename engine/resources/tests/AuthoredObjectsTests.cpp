/*
 * Builds scene objects from JSON text and checks the trees that come out: names, poses,
 * components, children, templates and the moment references resolve. Two small components act as
 * probes: one counts how often its reader runs, the other records what it could see when it woke.
 * The fixture registers both readers before each test, because the JSON names components by those
 * registered strings. Log captures confirm that an unknown component type or a missing resource
 * ends in a warning.
 */
#include "ResourcesFolder.h"

#include "engine/resources/AuthoredObjects.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {
class Speed : public Component {
public:
	// The current value is the fallback, so a node without "Value" leaves the component as it was.
	static void FromJson(const Json& json, Speed& speed) {
		speed.Value = json.GetFloat("Value", speed.Value);
		++speed.Reads;
	}
	float Value = 1.0f;
	int Reads = 0;
};

// Remembers whether its object's child "Part" was there when it woke, and a reference resolved after the tree.
class Watcher : public Behaviour {
public:
	// Components are read before the object's children exist, so the lookup is put off until the
	// tree is built. The path is captured by value because the action may run after the JSON node
	// is gone; the watcher is captured by reference and must still exist then.
	static void FromJson(const Json& json, Watcher& watcher) {
		AuthoredObjects::AfterTree([&watcher, path = json.GetString("Target")] {
			watcher.Target = watcher.transform().Find(path);
			watcher.TargetBeforeWaking = watcher.Awakened == 0;
		});
	}
	int Awakened = 0;
	bool PartAtWaking = false;
	bool TargetBeforeWaking = false;
	Transform* Target = nullptr;

protected:
	void Awake() override {
		++Awakened;
		PartAtWaking = transform().Find("Part") != nullptr;
	}
};

// The text must be well-formed, because the parse result is dereferenced directly.
Json Parse(const char* text) {
	return *Json::Parse(text);
}

class AuthoredObjectsTest : public Testing::ResourcesFolder {
protected:
	void SetUp() override {
		ResourcesFolder::SetUp();
		AuthoredObjects::RegisterComponent<Speed>("Speed");
		AuthoredObjects::RegisterComponent<Watcher>("Watcher");
	}
	Testing::TestLoop m_Loop;
};

TEST_F(AuthoredObjectsTest, BuildsPosesComponentsAndChildrenAndSkipsUnknownTypes) {
	Testing::LogCapture log;
	SceneObject* const root = AuthoredObjects::Build(Parse(R"({"name": "Level", "position": [1, 2, 3],
		"children": [{"name": "Train", "rotation": [0, 90, 0], "scale": [2, 2, 2], "active": false,
		              "components": [{"type": "Speed", "Value": 12.5}, {"type": "Nope"}]}]})"));
	ASSERT_NE(root, nullptr);
	EXPECT_EQ(root->name(), "Level");
	EXPECT_EQ(root->transform().position(), Vector3(1, 2, 3));
	Transform* const train = root->transform().Find("Train");
	ASSERT_NE(train, nullptr);
	EXPECT_FALSE(train->sceneObject().activeSelf());
	EXPECT_EQ(train->localScale(), Vector3(2, 2, 2));
	// The quarter turn about the vertical axis leaves forward pointing along x; the tolerance
	// absorbs rounding in the rotation.
	EXPECT_NEAR(train->forward().x, 1.0f, 1e-5f);
	const Speed* const speed = train->sceneObject().GetComponent<Speed>();
	ASSERT_NE(speed, nullptr);
	EXPECT_FLOAT_EQ(speed->Value, 12.5f);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "\"Nope\" on Train"), 1);
}

TEST_F(AuthoredObjectsTest, AnInactiveRootWakesOnlyWhenShownAndReferencesResolveOnceTheTreeIsBuilt) {
	// An inactive root sleeps through the build and finds "Part" when it is shown later. An active
	// root wakes while its components are added, before any child exists, so it wakes once and
	// misses "Part".
	const struct Case {
		const char* Active;
		int AwakeAfterBuild;
		bool PartAtWaking;
	} cases[] = {{"false", 0, true}, {"true", 1, false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Active);
		SceneObject* const root = AuthoredObjects::Build(
		    Parse((std::string(R"({"name": "Screen", "active": )") + c.Active + R"(, "components": [{"type": "Watcher",
			"Target": "Part/Deep"}], "children": [{"name": "Part", "children": [{"name": "Deep"}]}]})")
		              .c_str()));
		ASSERT_NE(root, nullptr);
		Watcher* const watcher = root->GetComponent<Watcher>();
		EXPECT_EQ(watcher->Awakened, c.AwakeAfterBuild);
		ASSERT_NE(watcher->Target, nullptr);
		EXPECT_EQ(watcher->Target->name(), "Deep");
		// This does nothing for the root that is already active: its count stays at 1 and
		// PartAtWaking keeps what it saw during the build.
		root->SetActive(true);
		EXPECT_EQ(watcher->Awakened, 1);
		EXPECT_EQ(watcher->PartAtWaking, c.PartAtWaking);
	}
	// Outside a build the action runs at once.
	bool ran = false;
	AuthoredObjects::AfterTree([&ran] { ran = true; });
	EXPECT_TRUE(ran);
}

TEST_F(AuthoredObjectsTest, TemplateNodesReadIntoTheTemplatesOwnComponent) {
	Templates::Register("Rock", []() -> SceneObject& {
		SceneObject& rock = SceneObject::Create("Rock");
		rock.AddComponent<Speed>().Value = 3.0f;
		return rock;
	});
	SceneObject* const placed =
	    AuthoredObjects::Build(Parse(R"({"template": "Rock", "components": [{"type": "Speed", "Value": 7}]})"));
	ASSERT_NE(placed, nullptr);
	EXPECT_EQ(placed->name(), "Rock");
	// The node's "Speed" entry is read into the component the template added, so 3 becomes 7 and
	// no second component appears.
	EXPECT_EQ(placed->GetComponents<Speed>().size(), 1u);
	EXPECT_FLOAT_EQ(placed->GetComponent<Speed>()->Value, 7.0f);
}

TEST_F(AuthoredObjectsTest, ResourceTemplatesBuildAFreshTreeEachTime) {
	Write("Resources/Levels/Small.json", R"({"name": "Small", "children": [{"name": "End"}]})");
	AuthoredObjects::RegisterTemplate("Level_Small", "Levels/Small");
	SceneObject* const first = Object::Instantiate("Level_Small");
	SceneObject* const second = Object::Instantiate("Level_Small");
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	EXPECT_NE(first, second);
	EXPECT_NE(second->transform().Find("End"), nullptr);

	// The capture starts before registration, so a warning counts whether it comes from
	// registering or from instantiating.
	Testing::LogCapture log;
	AuthoredObjects::RegisterTemplate("Level_Missing", "Levels/Missing");
	SceneObject* const missing = Object::Instantiate("Level_Missing");
	// A template whose resource is absent still yields an object, only without children.
	ASSERT_NE(missing, nullptr);
	EXPECT_EQ(missing->transform().childCount(), 0);
	EXPECT_GE(log.CountContaining(LogType::Warning, "Levels/Missing"), 1);
}

TEST_F(AuthoredObjectsTest, ApplyReadsIntoTheObjectsOwnComponentThroughTheRegisteredReaderOnly) {
	SceneObject& object = SceneObject::Create("Train");
	Speed& speed = object.AddComponent<Speed>();
	EXPECT_TRUE(AuthoredObjects::Apply("Speed", object, Parse(R"({"Value": 7})")));
	EXPECT_FLOAT_EQ(speed.Value, 7.0f);
	EXPECT_EQ(speed.Reads, 1);
	EXPECT_EQ(object.GetComponents<Speed>().size(), 1u);
	// An unregistered type returns false and touches nothing: the value stays 7 although this JSON
	// says 9.
	EXPECT_FALSE(AuthoredObjects::Apply("Nope", object, Parse(R"({"Value": 9})")));
	EXPECT_FLOAT_EQ(speed.Value, 7.0f);
}
} // namespace
} // namespace Engine
