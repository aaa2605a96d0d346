#pragma once

#include "game_template/snippets/GestureToStart.h"

#include "game_template/coin_widgets/ICoinAnimation.h"
#include "game_template/core/BaseInterfaceManager.h"
#include "game_template/core/IUILoader.h"
#include "game_template/core/State.h"

#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace Quennel::GameTemplate::Snippets {
/// The sample game's screen manager: the start gesture, the canvases of each state, the settings panel and the
/// interstitial between two levels. It asks the sample game manager for every state change. Needs a component
/// implementing ICoinAnimation on its own object. Main thread only.
class InterfaceManager : public BaseInterfaceManager<InterfaceManager>, public IUILoader {
public:
	static constexpr float SETTINGS_HIDE_DELAY = 0.5f;

	/// Shows and hides the canvases of state: the lose canvas at once, every other switch in the next frame at the
	/// earliest.
	void Load(State state) override;

	// Bound to the screens' buttons.
	void StartGame();
	void OpenSettings();
	/// Once until the settings are opened again: MENU, then the panel's closing tweens.
	void CloseSettings();
	/// The consent flow's privacy settings for the toolkit manager's project; without a toolkit manager a warning.
	void ShowGDPR();
	/// The next and retry buttons, once per level end: MENU now, and when an interstitial is due past
	/// m_LevelBeforeFirstAd, the interstitial one delay later and MENU again when it closes.
	void RequestAd();
	void NextLevel();
	void RetryLevel();
	/// NextLevel after a win, else RetryLevel.
	void NextButton();

	GestureToStart m_GestureToStart = GestureToStart::TAP;
	/// The coin display on this object, taken at the first frame.
	Widgets::Animations::ICoinAnimation* m_CoinAnimation = nullptr;
	// Run-time flags.
	bool m_SecurityOnSettingClose = false;
	bool m_SecurityOnPlayBeforeInterFinished = false;

protected:
	void Start() override;

private:
	void OnStartGesture();
	void PlaySettingsClosing() const;
	void ShowCoinsOfWin();
	Engine::Routine ShowInterstitialAfterDelay();
	/// Runs once per request, whether the ad closed or never started.
	void OnInterstitialClosed();

	std::vector<Engine::Subscription> m_Subscriptions;
	Engine::Subscription m_InterstitialClose;
	bool m_InterstitialRequested = false;
};
} // namespace Quennel::GameTemplate::Snippets
