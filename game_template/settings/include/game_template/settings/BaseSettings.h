#pragma once

#include "engine/core/Behaviour.h"

namespace Quennel::Settings {
/// The settings panel with its two switches, bound to the panel's buttons; each game decides the feedback.
class BaseSettings : public Engine::Behaviour {
public:
	/// Toggles the sound switch.
	virtual void OnSoundClick() = 0;
	/// Toggles the vibration switch.
	virtual void OnVibrationClick() = 0;
};
} // namespace Quennel::Settings
