#pragma once

#include "game/brenk/AudioEvents.h"
#include "game/brenk/WagonTriggerListener.h"

#include "game_template/vibration/VibrationManager.h"

#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// Something on the track the first wagons pick up: a sound, a haptic and an effect, and the object is gone.
class Collectible : public WagonTriggerListener {
public:
	/// Reads "m_AudioEvents" (its number), "m_AudioPitch", "m_HapticType" (its number), "m_TakeFX" (a template
	/// name) and the trigger as a listener does.
	static void FromJson(const Engine::Json& json, Collectible& collectible);

	AudioEvents m_AudioEvents = AudioEvents::CollectibleCollected;
	float m_AudioPitch = 0.75f;
	Quennel::Vibration::HapticType m_HapticType = Quennel::Vibration::HapticType::MediumImpact;
	/// The pickup effect's template; empty: none.
	std::string m_TakeFX;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// The pickup: sound at m_AudioPitch, haptic, the effect under the level root at this position with the
	/// template's own rotation, and this object destroyed at the end of the frame.
	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) override;
};
} // namespace Mirrowick::Brenk
