#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace AdvertisingSupport {
/// Shows the landscape layout on a screen wider than tall and the portrait one otherwise, checked every frame.
class AutoSwitchLayout : public Engine::Behaviour {
public:
	// Authored.
	Engine::Handle<Engine::Transform> portraitModeLayoutTransform;
	Engine::Handle<Engine::Transform> landscapeModeLayoutTransform;

protected:
	void Update() override;

private:
	float m_PreviousAspectRatio = 0.0f;
};
} // namespace AdvertisingSupport
