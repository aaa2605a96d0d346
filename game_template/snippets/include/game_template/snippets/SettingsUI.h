#pragma once

#include "game_template/settings/BaseSettings.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Quennel::GameTemplate::Snippets {
/// The sample's settings panel: the sound and vibration switches over the record's flags, without feedback and
/// without storing.
class SettingsUI : public Settings::BaseSettings {
public:
	/// Inverts the record's sounds and the audio with it.
	void OnSoundClick() override;
	/// Inverts the record's vibrations.
	void OnVibrationClick() override;

	Engine::Handle<Engine::SceneObject> sound_slider_on;
	Engine::Handle<Engine::SceneObject> sound_slider_off;
	Engine::Handle<Engine::SceneObject> vibration_slider_on;
	Engine::Handle<Engine::SceneObject> vibration_slider_off;

protected:
	void OnEnable() override { ShowSwitches(); }
	void Start() override { ShowSwitches(); }

private:
	void ShowSwitches() const;
};
} // namespace Quennel::GameTemplate::Snippets
