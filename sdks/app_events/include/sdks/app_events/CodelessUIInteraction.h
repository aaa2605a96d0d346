#pragma once

#include "engine/core/Behaviour.h"

namespace Sdks::AppEvents {
/// The SDK's codeless event component, found in the loaded scenes: while enabled it would log the player's UI
/// interactions on its own; its switching on and off is recorded in "app_events".
class CodelessUIInteraction : public Engine::Behaviour {
protected:
	void OnEnable() override;
	void OnDisable() override;
};
} // namespace Sdks::AppEvents
