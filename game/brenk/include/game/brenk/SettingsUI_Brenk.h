#pragma once

#include "game_template/settings/BaseSettings.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
/// The settings panel: the sound and vibration switches over the record's flags, with the screen manager's open
/// feedback when a switch turns on and its close feedback when it turns off. Stores nothing.
class SettingsUI_Brenk : public Quennel::Settings::BaseSettings {
public:
	static void FromJson(const Engine::Json& json, SettingsUI_Brenk& settings);

	/// Inverts the record's sounds and the audio with it.
	void OnSoundClick() override;
	/// Inverts the record's vibrations.
	void OnVibrationClick() override;

	Engine::Handle<Engine::SceneObject> sound_slider_on;
	Engine::Handle<Engine::SceneObject> sound_slider_off;
	Engine::Handle<Engine::SceneObject> vibration_slider_on;
	Engine::Handle<Engine::SceneObject> vibration_slider_off;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override { ShowSwitches(); }
	void Start() override { ShowSwitches(); }

private:
	void ShowSwitches() const;
	static void Feedback(bool turnedOn);
};
} // namespace Mirrowick::Brenk
