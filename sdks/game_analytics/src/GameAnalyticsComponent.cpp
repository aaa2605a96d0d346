/*
 * Puts a frame-rate sampler on the same scene object and lets its routine write one "fps" entry
 * per sample window. The entries go straight to SdkRecord, so sampling does not wait for
 * GameAnalyticsSdk to start.
 */
#include "sdks/game_analytics/GameAnalyticsComponent.h"

#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include "sdks/common/SdkRecord.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Sdks::GameAnalytics {
void GameAnalyticsComponent::Awake() {
	// A sampler already on the object is kept, so its samples are not doubled.
	if (GetComponent<GameAnalyticsSpecialEvents>() == nullptr) {
		sceneObject().AddComponent<GameAnalyticsSpecialEvents>();
	}
}

void GameAnalyticsSpecialEvents::Start() {
	StartRoutine(SampleFrameRate());
}

Engine::Routine GameAnalyticsSpecialEvents::SampleFrameRate() {
	while (true) {
		const int startFrame = Engine::Time::FrameCount();
		co_await Engine::Wait::SecondsRealtime(SAMPLE_SECONDS);
		const double frames = Engine::Time::FrameCount() - startFrame;
		Common::SdkRecord::Write(GameAnalyticsSdk::RECORD,
		                         Common::JsonObject({{"special", "fps"}, {"value", frames / SAMPLE_SECONDS}}));
	}
}
} // namespace Sdks::GameAnalytics
