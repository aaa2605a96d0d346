/*
 * Shows and flips the sound and vibration settings held in the game manager's record. A click
 * inverts its flag, redraws the switches from the record and then plays the feedback for the new
 * state. The record is the single source of truth: the slider objects only mirror it, and without
 * a record clicks do nothing.
 */
#include "game/brenk/SettingsUI_Brenk.h"

#include "AuthoredLinks.h"

#include "ScreenHelpers.h"

#include "toolkit/audio/AudioManager.h"

namespace Mirrowick::Brenk {
void SettingsUI_Brenk::FromJson(const Engine::Json& json, SettingsUI_Brenk& settings) {
	using namespace AuthoredLinks;
	Link(json, "sound_slider_on", settings, settings.sound_slider_on);
	Link(json, "sound_slider_off", settings, settings.sound_slider_off);
	Link(json, "vibration_slider_on", settings, settings.vibration_slider_on);
	Link(json, "vibration_slider_off", settings, settings.vibration_slider_off);
	OnClick(json, "OnSoundClick", settings, &SettingsUI_Brenk::OnSoundClick);
	OnClick(json, "OnVibrationClick", settings, &SettingsUI_Brenk::OnVibrationClick);
}

// Each setting has an on and an off object driven by opposite values, so exactly one of the two is
// set active.
void SettingsUI_Brenk::ShowSwitches() const {
	const Data* const record = ScreenHelpers::Record();
	if (record == nullptr) {
		return;
	}
	ScreenHelpers::SetActive(sound_slider_on, record->sounds);
	ScreenHelpers::SetActive(sound_slider_off, !record->sounds);
	ScreenHelpers::SetActive(vibration_slider_on, record->vibrations);
	ScreenHelpers::SetActive(vibration_slider_off, !record->vibrations);
}

// Reuses the screen manager's open and close feedback for on and off.
void SettingsUI_Brenk::Feedback(const bool turnedOn) {
	InterfaceManager* const screens = InterfaceManager::Instance();
	if (screens == nullptr) {
		return;
	}
	if (turnedOn) {
		screens->OnPressOpenButton();
	} else {
		screens->OnPressCloseButton();
	}
}

void SettingsUI_Brenk::OnSoundClick() {
	Data* const record = ScreenHelpers::Record();
	if (record == nullptr) {
		return;
	}
	record->sounds = !record->sounds;
	// Audio is switched before the feedback is requested, so the feedback runs under the new
	// setting.
	Tarvo::Audio::AudioManager::SetAudioEnabled(record->sounds);
	ShowSwitches();
	Feedback(record->sounds);
}

void SettingsUI_Brenk::OnVibrationClick() {
	Data* const record = ScreenHelpers::Record();
	if (record == nullptr) {
		return;
	}
	// Flipped ahead of the feedback, so whatever reads the record during it sees the new value.
	record->vibrations = !record->vibrations;
	ShowSwitches();
	Feedback(record->vibrations);
}
} // namespace Mirrowick::Brenk
