/*
 * Decides when the leaderboard button is visible and opens the popup on request. Awake subscribes
 * to the game's state changes and checks visibility once; each later change to MENU repeats the
 * check through ShowButton.
 */
#include "meta_packages/leaderboard/LeaderboardButton.h"

#include "meta_packages/template_core/BaseGameManager.h"
#include "meta_packages/template_level/BaseDataManager_Level.h"

#include "Feedback.h"

#include "engine/core/CloneMap.h"

namespace Tarvo::Leaderboard {
void LeaderboardButton::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LeaderboardPopup);
	map.Remap(m_Root);
}

void LeaderboardButton::Awake() {
	if (Templates::Core::BaseGameManager* const game = Templates::Core::BaseGameManager::Instance()) {
		m_StateChanged =
		    game->OnStateChanged.Subscribe([this](const Templates::Core::State state) { OnStateChanged(state); });
	}
	// Checked here as well, so the visibility is right before any state change arrives, and even
	// without a game manager.
	ShowButton();
}

void LeaderboardButton::OnStateChanged(const Templates::Core::State state) {
	if (state == Templates::Core::State::MENU) {
		ShowButton();
	}
}

void LeaderboardButton::ShowButton() {
	Engine::SceneObject* const root = m_Root.Get();
	if (root == nullptr) {
		return;
	}
	const Templates::Level::BaseDataManager_Level* const data = Templates::Level::BaseDataManager_Level::Instance();
	// Without the level counter the player is taken to stand at level 0.
	const int level = data != nullptr ? data->CurrentLevel() : 0;
	// The threshold itself counts: with m_LevelBeforeToShow at 3, level 2 hides the root and level
	// 3 shows it.
	root->SetActive(level >= m_LevelBeforeToShow);
}

void LeaderboardButton::OpenLeaderboard() {
	Feedback::ClickSound();
	Feedback::Haptic(MobileToolkit::Native::HapticType::LightImpact);
	if (LeaderboardPopup* const popup = m_LeaderboardPopup.Get()) {
		popup->Show(true, false);
	}
}
} // namespace Tarvo::Leaderboard
