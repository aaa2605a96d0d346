/*
 * Checks that the component brings its frame-rate sampler along, that the sampler measures the
 * stepped frame rate, and that it falls silent once its routines are stopped.
 */
#include "sdks/game_analytics/GameAnalyticsComponent.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

using namespace Sdks::GameAnalytics;

namespace {
int FrameRateSamples() {
	int samples = 0;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(GameAnalyticsSdk::RECORD)) {
		samples += entry.GetString("special") == "fps" ? 1 : 0;
	}
	return samples;
}
} // namespace

TEST(GameAnalyticsComponent, BringsTheSpecialEventsWhichSampleUntilTheirRoutinesAreStopped) {
	Sdks::Testing::SdkTestEnvironment sdk;
	Engine::SceneObject& object = Engine::SceneObject::Create("GameAnalytics");
	object.AddComponent<GameAnalyticsComponent>();
	GameAnalyticsSpecialEvents* special = object.GetComponent<GameAnalyticsSpecialEvents>();
	ASSERT_NE(special, nullptr);
	// The extra 0.1 s carries the loop past the end of the second window.
	sdk.StepSeconds(GameAnalyticsSpecialEvents::SAMPLE_SECONDS * 2 + 0.1);
	EXPECT_EQ(FrameRateSamples(), 2);
	const std::vector<Engine::Json> entries = Sdks::Common::SdkRecord::ReadAll(GameAnalyticsSdk::RECORD);
	// Frames of 0.02 s give 1 / 0.02 = 50 frames per second.
	EXPECT_NEAR(entries.front().GetDouble("value"), 50.0, 0.5) << "frames of 0.02 s";

	special->StopAllRoutines();
	// Time for two more windows passes, so an unchanged count shows the routine has ended.
	sdk.StepSeconds(GameAnalyticsSpecialEvents::SAMPLE_SECONDS * 2);
	EXPECT_EQ(FrameRateSamples(), 2);
}
