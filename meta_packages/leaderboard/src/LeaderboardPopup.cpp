/*
 * Shows and hides the leaderboard popup and starts the climb. Show runs a routine that activates
 * the container, plays the opening animators and then either launches the climb or brings in the
 * next button at once. After a climb the button waits for the controller's OnTransitionFinished,
 * subscribed to in Awake.
 */
#include "meta_packages/leaderboard/LeaderboardPopup.h"

#include "meta_packages/leaderboard/LeaderboardController.h"
#include "meta_packages/leaderboard/LeaderboardManager.h"

#include "Feedback.h"

#include "engine/core/CloneMap.h"

namespace Tarvo::Leaderboard {
void LeaderboardPopup::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Container);
	map.Remap(m_Leaderboard);
	map.Remap(m_NextButton);
	map.Remap(m_Background);
	for (Engine::Handle<TweenAnimators::TweenAnimator>& animator : m_TweenAnimators) {
		map.Remap(animator);
	}
	map.Remap(m_NextButtonTweenAnimator);
}

void LeaderboardPopup::Awake() {
	m_TransitionFinished = LeaderboardController::OnTransitionFinished.Subscribe([this] { PlayNextButton(); });
}

void LeaderboardPopup::PlayNextButton() const {
	if (TweenAnimators::TweenAnimator* const animator = m_NextButtonTweenAnimator.Get()) {
		animator->Play();
	}
}

void LeaderboardPopup::Show(const bool instant, const bool withTransition) {
	StartRoutine(ShowRoutine(instant, withTransition));
}

Engine::Routine LeaderboardPopup::ShowRoutine(const bool instant, const bool withTransition) {
	if (Engine::SceneObject* const container = m_Container.Get()) {
		container->SetActive(true);
	}
	if (!instant) {
		co_await Engine::Wait::Seconds(m_Delay);
	}
	for (const Engine::Handle<TweenAnimators::TweenAnimator>& handle : m_TweenAnimators) {
		if (TweenAnimators::TweenAnimator* const animator = handle.Get()) {
			animator->Play();
		}
	}
	// Without a climb no transition event will follow, so the button is played from here.
	if (!withTransition) {
		PlayNextButton();
		co_return;
	}
	co_await Engine::Wait::Seconds(m_DelayClimb);
	if (const LeaderboardManager* const manager = LeaderboardManager::Instance()) {
		if (LeaderboardController* const controller = manager->Controller()) {
			// Only launches: the new score must have been computed before this point, or the climb
			// uses the previous target.
			controller->LaunchRankUp();
		}
	}
}

void LeaderboardPopup::Hide() {
	// Show does not reset these scales or the background's alpha itself; it only activates the
	// container and plays the animators.
	for (Engine::RectTransform* const rect : {m_Leaderboard.Get(), m_NextButton.Get()}) {
		if (rect != nullptr) {
			rect->SetLocalScale(Engine::Vector3::zero);
		}
	}
	if (Engine::Image* const background = m_Background.Get()) {
		Engine::Color color = background->color();
		color.a = 0.0f;
		background->SetColor(color);
	}
	if (Engine::SceneObject* const container = m_Container.Get()) {
		container->SetActive(false);
	}
}

void LeaderboardPopup::Next() {
	Feedback::ClickSound();
	Feedback::Haptic(MobileToolkit::Native::HapticType::LightImpact);
	Hide();
}
} // namespace Tarvo::Leaderboard
