#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Quennel::Animation::TweenWidgets {
/// Scales its object from the start to the final scale when played.
class TweenDisappear : public Engine::Behaviour {
public:
	struct Settings {
		float Duration = 0.15f;
		float Delay = 0.0f;
		Engine::Vector3 FinalScale{1.0f, 1.0f, 1.0f};
		Engine::Vector3 StartScale{1.0f, 1.0f, 1.0f};
	};

	void SetSettings(const Settings& settings) { m_Settings = settings; }
	void SetDuration(float duration) { m_Settings.Duration = duration; }
	void SetDelay(float delay) { m_Settings.Delay = delay; }
	/// At once the start scale, then the scale tween after the delay.
	void Play();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	Settings m_Settings;
};
} // namespace Quennel::Animation::TweenWidgets
