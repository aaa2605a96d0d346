#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Tarvo::FortuneWheel {
class FortuneWheel;

/// Rays that shine from the start of a spin to its payout; the image is the one on this object.
class FortuneWheelGodRays : public Engine::Behaviour {
public:
	FortuneWheelGodRays() = default;
	FortuneWheelGodRays(const FortuneWheelGodRays& other) : Behaviour(other), m_FortuneWheel(other.m_FortuneWheel) {}
	FortuneWheelGodRays& operator=(const FortuneWheelGodRays&) = delete;

	void ShowRays();
	void HideRays();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<FortuneWheel> m_FortuneWheel;

protected:
	void Awake() override;

private:
	void SetRaysEnabled(bool enabled);

	Engine::Handle<Engine::Image> m_Rays;
	Engine::Subscription m_FreeWheelingSubscription;
	Engine::Subscription m_StoppedSubscription;
};
} // namespace Tarvo::FortuneWheel
