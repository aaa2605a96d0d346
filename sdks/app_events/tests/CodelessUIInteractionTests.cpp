/*
 * Puts the codeless component into a scene, looks it up by type and reads the record to see its
 * switching.
 */
#include "sdks/app_events/AppEventsSdk.h"
#include "sdks/app_events/CodelessUIInteraction.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

TEST(CodelessUIInteraction, IsFoundInTheSceneAndItsSwitchingIsRecorded) {
	Sdks::Testing::SdkTestEnvironment sdk;
	Engine::SceneObject::Create("Codeless").AddComponent<Sdks::AppEvents::CodelessUIInteraction>();
	auto* found = Engine::Object::FindFirstOfType<Sdks::AppEvents::CodelessUIInteraction>();
	// A missing component must end the test here, as the pointer is used next.
	ASSERT_NE(found, nullptr);
	found->SetEnabled(false);
	std::vector<std::string> states;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(Sdks::AppEvents::AppEventsSdk::RECORD)) {
		states.push_back(entry.GetString("codeless"));
	}
	// Adding the component already gives "enabled"; only "disabled" comes from the explicit call.
	EXPECT_EQ(states, (std::vector<std::string>{"enabled", "disabled"}));
}
