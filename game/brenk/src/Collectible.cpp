/*
 * Gives a pickup its common reaction to a wagon: sound, vibration and effect, then removal of its
 * scene object. Subclasses add their own reward and call this handler to finish.
 */
#include "game/brenk/Collectible.h"

#include "TrackFields.h"
#include "TrackListening.h"

#include "toolkit/audio/AudioManager.h"

namespace Mirrowick::Brenk {
void Collectible::FromJson(const Engine::Json& json, Collectible& collectible) {
	WagonTriggerListener::FromJson(json, collectible);
	// A field absent from the JSON keeps the value the component already has.
	collectible.m_AudioEvents = Track::ReadEnum(json, "m_AudioEvents", collectible.m_AudioEvents);
	collectible.m_AudioPitch = json.GetFloat("m_AudioPitch", collectible.m_AudioPitch);
	collectible.m_HapticType = Track::ReadEnum(json, "m_HapticType", collectible.m_HapticType);
	collectible.m_TakeFX = json.GetString("m_TakeFX", collectible.m_TakeFX);
}

void Collectible::WagonTrigger_OnWagonTriggerEnter(WagonModel& /*wagon*/) {
	static_cast<void>(Tarvo::Audio::AudioManager::Play(m_AudioEvents, false, m_AudioPitch));
	if (const Quennel::Vibration::VibrationManager* const vibration =
	        Quennel::Vibration::VibrationManager::Instance()) {
		vibration->Vibration(m_HapticType);
	}
	Track::PlayEffect(m_TakeFX, transform().position(), std::nullopt);
	// Comes last because the effect above still reads this object's position.
	Engine::Object::Destroy(&sceneObject());
}
} // namespace Mirrowick::Brenk
