/*
 * Each click flips one flag in the save record held in memory and redraws the on and off pictures
 * from it, so the pictures follow the record. Nothing here writes the record to storage, and
 * without a record each handler does nothing.
 */
#include "game_template/snippets/SettingsUI.h"

#include "game_template/save_system/BaseData.h"

#include "toolkit/audio/AudioManager.h"

namespace Quennel::GameTemplate::Snippets {
namespace {
SaveSystem::BaseData* Record() {
	return SaveSystem::BaseData::GetInstance<SaveSystem::BaseData>();
}

void SetActive(const Engine::Handle<Engine::SceneObject>& picture, const bool active) {
	if (Engine::SceneObject* const object = picture.Get()) {
		object->SetActive(active);
	}
}
} // namespace

void SettingsUI::ShowSwitches() const {
	if (const SaveSystem::BaseData* const record = Record()) {
		// Both pictures of a pair are set from one flag, so exactly one shows when both handles
		// are filled.
		SetActive(sound_slider_on, record->sounds);
		SetActive(sound_slider_off, !record->sounds);
		SetActive(vibration_slider_on, record->vibrations);
		SetActive(vibration_slider_off, !record->vibrations);
	}
}

void SettingsUI::OnSoundClick() {
	if (SaveSystem::BaseData* const record = Record()) {
		record->sounds = !record->sounds;
		// Runs after the flip, so audio receives the new value.
		Tarvo::Audio::AudioManager::SetAudioEnabled(record->sounds);
		ShowSwitches();
	}
}

void SettingsUI::OnVibrationClick() {
	if (SaveSystem::BaseData* const record = Record()) {
		record->vibrations = !record->vibrations;
		ShowSwitches();
	}
}
} // namespace Quennel::GameTemplate::Snippets
