/*
 * Sends pause notifications through the application lifecycle before and after the attribution
 * start and counts the entries they leave.
 */
#include "sdks/attribution/AttributionComponent.h"
#include "sdks/attribution/AttributionSdk.h"

#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/ApplicationLifecycle.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

using namespace Sdks::Attribution;

TEST(AttributionComponent, ReportsBackgroundAndReturnOnceTheSdkIsStarted) {
	Sdks::Testing::SdkTestEnvironment sdk;
	Engine::SceneObject::Create("Adjust").AddComponent<AttributionComponent>();
	Engine::ApplicationLifecycle::NotifyPause(true);
	EXPECT_TRUE(sdk.Recorded(AttributionSdk::RECORD, "OnPause").empty()) << "not started";
	AttributionSdk::Start(AttributionConfig{});
	// The extra 0.1 s leaves room for the later frame on which the start is delivered.
	sdk.StepSeconds(AttributionSdk::Settings().StartDelaySeconds + 0.1);
	ASSERT_TRUE(AttributionSdk::IsStarted());
	Engine::ApplicationLifecycle::NotifyPause(true);
	Engine::ApplicationLifecycle::NotifyPause(false);
	// Exactly one entry: the pause sent before the start was dropped and is not made up for
	// afterwards.
	EXPECT_EQ(sdk.Recorded(AttributionSdk::RECORD, "OnPause").size(), 1u);
	EXPECT_EQ(sdk.Recorded(AttributionSdk::RECORD, "OnResume").size(), 1u);
}
