/*
 * Reads one speed change from JSON, where a missing key keeps the value the entry already has.
 */
#include "game/brenk/Speed.h"

#include "TrackFields.h"

namespace Mirrowick::Brenk {
void Speed::FromJson(const Engine::Json& json, Speed& speed) {
	speed.SpeedType = Track::ReadEnum(json, "SpeedType", speed.SpeedType);
	speed.ChangeSpeed = json.GetBool("ChangeSpeed", speed.ChangeSpeed);
	speed.NewSpeed = json.GetFloat("NewSpeed", speed.NewSpeed);
}
} // namespace Mirrowick::Brenk
