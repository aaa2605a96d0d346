#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Quennel::Animation::TweenWidgets {
/// Scales its object in from the start scale each time it is enabled, with an out-back ease.
class TweenAppear : public Engine::Behaviour {
public:
	struct Settings {
		float Duration = 0.6f;
		float Delay = 0.0f;
		Engine::Vector3 FinalScale{1.0f, 1.0f, 1.0f};
		Engine::Vector3 StartScale{1.0f, 1.0f, 1.0f};
		bool PlaySound = false;
		/// The sound id, as the audio manager's main sound enumeration numbers it.
		int AudioEvent = 1;
		float Pitch = 1.0f;
	};

	void SetSettings(const Settings& settings) { m_Settings = settings; }
	[[nodiscard]] const Settings& GetSettings() const { return m_Settings; }
	void SetDuration(float duration) { m_Settings.Duration = duration; }
	void SetDelay(float delay) { m_Settings.Delay = delay; }
	/// Plays the sound once, not looping, at the set pitch.
	void PlaySound() const;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override;

private:
	Settings m_Settings;
};
} // namespace Quennel::Animation::TweenWidgets
