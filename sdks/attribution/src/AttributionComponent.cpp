/*
 * Records pauses and resumes of the application while the attribution SDK is started; earlier ones
 * are dropped, not held for later.
 */
#include "sdks/attribution/AttributionComponent.h"

#include "sdks/attribution/AttributionSdk.h"

#include "sdks/common/SdkRecord.h"

namespace Sdks::Attribution {
void AttributionComponent::OnApplicationPause(const bool paused) {
	if (AttributionSdk::IsStarted()) {
		Common::SdkRecord::Write(AttributionSdk::RECORD,
		                         Common::JsonObject({{"call", paused ? "OnPause" : "OnResume"}}));
	}
}
} // namespace Sdks::Attribution
