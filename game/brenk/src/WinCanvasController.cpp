/*
 * Writes the level's coins into the win screen's label at each enable, or 0 without a
 * LevelManager; later changes do not show until the next enable.
 */
#include "game/brenk/WinCanvasController.h"

#include "game/brenk/LevelManager.h"

#include "engine/core/CloneMap.h"

#include <string>

namespace Mirrowick::Brenk {
void WinCanvasController::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_TotalCoinsToEarn);
}

void WinCanvasController::OnEnable() {
	const LevelManager* const levels = LevelManager::Instance();
	if (Engine::Text* const label = m_TotalCoinsToEarn.Get()) {
		label->SetText(std::to_string(levels != nullptr ? levels->m_CurrencyToEarn : 0));
	}
}
} // namespace Mirrowick::Brenk
