#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace Mirrowick::Brenk {
class MultiplierPart;
class MultiplierPlatform;
class WagonModel;
class WagonTrigger;

/// One pad pair of a multiplier platform: the wagon that crosses it is consumed and its passengers thrown onto the
/// two pads.
class MultiplierPartController : public Engine::Behaviour {
public:
	Engine::Handle<MultiplierPart> m_MultiplierPartRight;
	Engine::Handle<MultiplierPart> m_MultiplierPartLeft;
	Engine::Handle<WagonTrigger> m_WagonTrigger;

	/// Both pads take the value and material of pad number number, the right one first.
	void ChangeMultiplierVisuals(const MultiplierPlatform& platform, int32_t number);
	/// Authoring: the right pad's local x becomes x, the left pad's -x.
	void UpdateMultipliersXPositions(float x);

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// Subscribes to the trigger.
	void Awake() override;

private:
	/// The train's front wagon is consumed, then the reported wagon's passengers go onto the two pads.
	void OnWagonCrossed(WagonModel* wagon);

	Engine::ComponentSubscription m_TriggerEnter;
};
} // namespace Mirrowick::Brenk
