#include "ResourcesFolder.h"

#include "engine/resources/AuthoredObjects.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {
class Speed : public Component {
public:
	static void FromJson(const Json& json, Speed& speed) {
		speed.Value = json.GetFloat("Value", speed.Value);
		++speed.Reads;
	}
	float Value = 1.0f;
	int Reads = 0;
};

Json Parse(const char* text) {
	return *Json::Parse(text);
}

class AuthoredObjectsTest : public Testing::ResourcesFolder {
protected:
	void SetUp() override {
		ResourcesFolder::SetUp();
		AuthoredObjects::RegisterComponent<Speed>("Speed");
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
	EXPECT_NEAR(train->forward().x, 1.0f, 1e-5f);
	const Speed* const speed = train->sceneObject().GetComponent<Speed>();
	ASSERT_NE(speed, nullptr);
	EXPECT_FLOAT_EQ(speed->Value, 12.5f);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "\"Nope\" on Train"), 1);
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

	Testing::LogCapture log;
	AuthoredObjects::RegisterTemplate("Level_Missing", "Levels/Missing");
	SceneObject* const missing = Object::Instantiate("Level_Missing");
	ASSERT_NE(missing, nullptr);
	EXPECT_EQ(missing->transform().childCount(), 0);
	EXPECT_GE(log.CountContaining(LogType::Warning, "Levels/Missing"), 1);
}
} // namespace
} // namespace Engine
