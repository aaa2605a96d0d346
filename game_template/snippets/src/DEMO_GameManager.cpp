/*
 * Loads the saved record on creation, so it is in place before the first frame opens the calendar;
 * without a panel, Start only logs a warning.
 */
#include "game_template/snippets/DEMO_GameManager.h"

#include "game_template/save_system/Save.h"

#include "foundations/core/Debug.h"

namespace Quennel::DailyRewardSystem {
void DEMO_GameManager::Awake() {
	m_Save = &SaveSystem::Save::Load<GameTemplate::Snippets::Data>(nullptr, SaveSystem::Save::KEYNAME);
}

void DEMO_GameManager::Start() {
	if (DailyRewardController* const calendar = m_DailyRewardController.Get()) {
		calendar->Show();
		return;
	}
	Debug::LogWarning("[DEMO_GameManager] There is no daily reward panel to show");
}
} // namespace Quennel::DailyRewardSystem
