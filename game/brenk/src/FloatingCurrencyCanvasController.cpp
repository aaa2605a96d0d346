/*
 * Shows an earned amount as floating text at the screen position of a point in the world, and does
 * nothing without a spawner or a screen point.
 */
#include "game/brenk/FloatingCurrencyCanvasController.h"

#include "GameCameraPoint.h"

#include "engine/core/CloneMap.h"

#include <string>

namespace Mirrowick::Brenk {
void FloatingCurrencyCanvasController::EarnFloatingUICurrency(const int32_t coinAmount,
                                                              const Engine::Vector3& worldPosition) {
	Tarvo::Widgets::FloatingTextSpawner* const spawner = m_FloatingTextSpawner.Get();
	const std::optional<Engine::Vector3> screen = GameCameraScreenPoint(worldPosition);
	if (spawner == nullptr || !screen.has_value()) {
		return;
	}
	// Moved before spawning, so the text starts from the new place. The depth is dropped to keep
	// it flat.
	spawner->transform().SetPosition({screen->x, screen->y, 0.0f});
	spawner->Spawn(std::to_string(coinAmount) + "$");
}

void FloatingCurrencyCanvasController::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_FloatingTextSpawner);
}
} // namespace Mirrowick::Brenk
