#pragma once

#include "meta_packages/leaderboard/LeaderboardPopup.h"

#include "meta_packages/template_core/State.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace Tarvo::Leaderboard {
/// Opens the leaderboard popup; shown from level m_LevelBeforeToShow on, checked again at every return to the menu.
class LeaderboardButton : public Engine::Behaviour {
public:
	/// Click sound, light haptic, then the popup at once without climb.
	void OpenLeaderboard();
	/// m_Root is active exactly when the level counter has reached m_LevelBeforeToShow.
	void ShowButton();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<LeaderboardPopup> m_LeaderboardPopup;
	Engine::Handle<Engine::SceneObject> m_Root;
	int m_LevelBeforeToShow = 0;

protected:
	void Awake() override;

private:
	void OnStateChanged(Templates::Core::State state);

	Engine::ComponentSubscription m_StateChanged;
};
} // namespace Tarvo::Leaderboard
