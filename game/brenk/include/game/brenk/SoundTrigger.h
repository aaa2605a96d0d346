#pragma once

#include "game/brenk/AudioEvents.h"
#include "game/brenk/WagonTriggerListener.h"

#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// A zone that plays one sound when a wagon enters it.
class SoundTrigger : public WagonTriggerListener {
public:
	/// Reads "m_SoundToPlay" (its number), "m_PithcModifier" and the trigger as a listener does.
	static void FromJson(const Engine::Json& json, SoundTrigger& trigger);

	AudioEvents m_SoundToPlay = AudioEvents::CollectibleCollected;
	/// The pitch the sound plays at.
	float m_PithcModifier = 1.0f;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	void WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) override;
};
} // namespace Mirrowick::Brenk
