#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Quennel::UI::ButtonAnimation {
/// A call-to-action button's shine: two scale bumps, a shiny effect swept from a start to an end point and a
/// sparkle that turns and grows, then shrinks; optionally looping.
class ButtonAnimation : public Engine::Behaviour {
public:
	struct Settings {
		float DelayBetweenLoop = 0.0f;
		float DelayBeforeStart = 0.0f;
		bool ShouldLoop = false;
		float ShinyEffectDuration = 1.0f;
		/// Degrees about z reached by the sparkle.
		float SparkleRotationSpeed = 200.0f;
		float SparkleRotationTime = 1.0f;
		Engine::Vector3 SparkleSizeToReach{1.0f, 1.0f, 1.0f};
		float SparkleApparitionDelay = 0.5f;
		float ButtonBumpScaleFactor = 1.02f;
		Engine::Vector3 StartButtonScale{1.0f, 1.0f, 1.0f};
		float ButtonBumpTiming = 0.1f;
		Engine::Handle<Engine::Transform> ShinyEffect;
		Engine::Handle<Engine::Transform> Sparkle;
		Engine::Handle<Engine::Transform> StartPos;
		Engine::Handle<Engine::Transform> EndPos;
	};

	void SetSettings(const Settings& settings) { m_Settings = settings; }
	/// Creates every tween of one pass at once, each with its own start delay; with the loop on, schedules the next.
	void PlaySequence();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	Settings m_Settings;
};
} // namespace Quennel::UI::ButtonAnimation
