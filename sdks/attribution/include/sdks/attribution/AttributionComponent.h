#pragma once

#include "engine/core/Behaviour.h"

namespace Sdks::Attribution {
/// The SDK's scene component, started by hand: once the SDK is started it tells the SDK when the application goes
/// to the background and comes back, recorded in "attribution".
class AttributionComponent : public Engine::Behaviour {
protected:
	void OnApplicationPause(bool paused) override;
};
} // namespace Sdks::Attribution
