#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Quennel::Animation::TweenWidgets {
/// Punches its object's scale, once or in a loop. Armed on every enable and once more at its first frame: with a
/// launch at start the first enabling schedules two launches, and with the loop on two chains run side by side.
class TweenPunchScale : public Engine::Behaviour {
public:
	struct Settings {
		/// Punch per axis as a multiple of the recorded scale.
		float XPunchValue = 10.0f;
		float YPunchValue = 10.0f;
		float ZPunchValue = 10.0f;
		float Duration = 0.5f;
		int Vibrato = 10;
		float Elasticity = 0.0f;
		bool LaunchAtStart = false;
		float Frequence = 1.0f;
		bool Loop = false;
		float DelayBetweenAnimation = 0.0f;
		float DelayAtStart = 0.0f;
	};

	void SetSettings(const Settings& settings) { m_Settings = settings; }
	[[nodiscard]] const Settings& GetSettings() const { return m_Settings; }
	/// Kills the transform's tweens, puts back the recorded scale and punches it; with the loop on, again after the
	/// delay between animations.
	void PunchScale();
	/// Turns the loop off, cancels every scheduled call of this component and kills the transform's tweens.
	void PunchStop();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override;
	void Start() override { Arm(); }

private:
	void Arm();

	Settings m_Settings;
	Engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};
};
} // namespace Quennel::Animation::TweenWidgets
