/*
 * Plays one authored sound at an authored pitch when a wagon enters the trigger. Which wagon it
 * was makes no difference, and the playback result is dropped on purpose.
 */
#include "game/brenk/SoundTrigger.h"

#include "TrackFields.h"

#include "toolkit/audio/AudioManager.h"

namespace Mirrowick::Brenk {
void SoundTrigger::FromJson(const Engine::Json& json, SoundTrigger& trigger) {
	WagonTriggerListener::FromJson(json, trigger);
	trigger.m_SoundToPlay = Track::ReadEnum(json, "m_SoundToPlay", trigger.m_SoundToPlay);
	trigger.m_PithcModifier = json.GetFloat("m_PithcModifier", trigger.m_PithcModifier);
}

void SoundTrigger::WagonTrigger_OnWagonTriggerEnter(WagonModel& /*wagon*/) {
	static_cast<void>(Tarvo::Audio::AudioManager::Play(m_SoundToPlay, false, m_PithcModifier));
}
} // namespace Mirrowick::Brenk
