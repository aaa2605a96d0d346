/*
 * Writes an "enabled" or "disabled" entry into the same record as the app-events calls, keeping no
 * state of its own.
 */
#include "sdks/app_events/CodelessUIInteraction.h"

#include "sdks/app_events/AppEventsSdk.h"

#include "sdks/common/SdkRecord.h"

namespace Sdks::AppEvents {
void CodelessUIInteraction::OnEnable() {
	Common::SdkRecord::Write(AppEventsSdk::RECORD, Common::JsonObject({{"codeless", "enabled"}}));
}

void CodelessUIInteraction::OnDisable() {
	Common::SdkRecord::Write(AppEventsSdk::RECORD, Common::JsonObject({{"codeless", "disabled"}}));
}
} // namespace Sdks::AppEvents
