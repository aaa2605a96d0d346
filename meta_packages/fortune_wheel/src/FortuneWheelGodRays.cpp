/*
 * Shows an image while the wheel spins freely: on at OnWheelFreeWheeling, off at OnWheelStopped.
 */
#include "meta_packages/fortune_wheel/FortuneWheelGodRays.h"

#include "meta_packages/fortune_wheel/FortuneWheel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

namespace Tarvo::FortuneWheel {
// No starting state is set, so the image stays as the scene has it until the first event.
void FortuneWheelGodRays::Awake() {
	m_Rays = sceneObject().GetComponent<Engine::Image>();
	if (FortuneWheel* const wheel = m_FortuneWheel.Get()) {
		m_FreeWheelingSubscription = wheel->OnWheelFreeWheeling.Subscribe([this] { ShowRays(); });
		m_StoppedSubscription = wheel->OnWheelStopped.Subscribe([this] { HideRays(); });
	}
}

void FortuneWheelGodRays::ShowRays() {
	SetRaysEnabled(true);
}

void FortuneWheelGodRays::HideRays() {
	SetRaysEnabled(false);
}

void FortuneWheelGodRays::SetRaysEnabled(const bool enabled) {
	if (Engine::Image* const rays = m_Rays.Get()) {
		rays->SetEnabled(enabled);
	}
}

// m_Rays needs no remapping, because Awake looks it up on the component's own object.
void FortuneWheelGodRays::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_FortuneWheel);
}
} // namespace Tarvo::FortuneWheel
