#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>

namespace Sdks::GameAnalytics {
/// The SDK's automatic special events: once started, samples the frame rate every SAMPLE_SECONDS of real time into
/// the record as a "special" entry, until its routines are stopped.
class GameAnalyticsSpecialEvents : public Engine::Behaviour {
public:
	static constexpr float SAMPLE_SECONDS = 5.0f;

protected:
	void Start() override;

private:
	Engine::Routine SampleFrameRate();
};

/// The SDK's scene component: the object that carries the SDK, with its automatic special events beside it.
class GameAnalyticsComponent : public Engine::Behaviour {
protected:
	void Awake() override;
};
} // namespace Sdks::GameAnalytics
