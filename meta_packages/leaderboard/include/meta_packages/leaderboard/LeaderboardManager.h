#pragma once

#include "meta_packages/leaderboard/LeaderboardController.h"

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Handle.h"

#include <memory>

namespace Tarvo::Leaderboard {
/// The game's entry to the leaderboard: builds the list at its first frame, then scores and climbs on request.
class LeaderboardManager : public Core::Singletons::SingletonComponent<LeaderboardManager> {
public:
	void ComputeScore();
	void LaunchClimb();
	/// A new score, then its climb.
	void DEMO_LaunchClimb();

	[[nodiscard]] LeaderboardController* Controller() const { return m_LeaderboardController.Get(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<LeaderboardController> m_LeaderboardController;

protected:
	void Start() override;
};
} // namespace Tarvo::Leaderboard
