#pragma once

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace Tarvo::Leaderboard {
/// The leaderboard's popup: appears through its animators, optionally launches the climb, shows its next button
/// when a climb ends.
class LeaderboardPopup : public Engine::Behaviour {
public:
	/// Activates the container, waits m_Delay unless instant, plays the animators; with transition, the climb
	/// m_DelayClimb seconds later, else the next button at once.
	void Show(bool instant, bool withTransition);
	/// Scales the list and the next button to 0, clears the background and deactivates the container.
	void Hide();
	/// The next button: click sound, light haptic, Hide.
	void Next();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::SceneObject> m_Container;
	Engine::Handle<Engine::RectTransform> m_Leaderboard;
	Engine::Handle<Engine::RectTransform> m_NextButton;
	Engine::Handle<Engine::Image> m_Background;
	std::vector<Engine::Handle<TweenAnimators::TweenAnimator>> m_TweenAnimators;
	Engine::Handle<TweenAnimators::TweenAnimator> m_NextButtonTweenAnimator;
	float m_Delay = 0.0f;
	float m_DelayClimb = 1.0f;

protected:
	void Awake() override;

private:
	Engine::Routine ShowRoutine(bool instant, bool withTransition);
	void PlayNextButton() const;

	Engine::ComponentSubscription m_TransitionFinished;
};
} // namespace Tarvo::Leaderboard
