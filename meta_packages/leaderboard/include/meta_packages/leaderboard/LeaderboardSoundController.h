#pragma once

#include "foundations/core/SingletonComponent.h"

#include <memory>

namespace Tarvo::Leaderboard {
/// The leaderboard's three sounds, ids of the game's sound-event enumeration.
class LeaderboardSoundController : public Core::Singletons::SingletonComponent<LeaderboardSoundController> {
public:
	/// A 2D one-shot of the event numbered soundEvent; nothing for 0 or less.
	static void PlaySound(int soundEvent);
	void PlayClickSound() const { PlaySound(m_ClickSoundEvent); }
	void PlayTickSound() const { PlaySound(m_TickSoundEvent); }
	void PlayValidationSound() const { PlaySound(m_ValidationSoundEvent); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	int m_ClickSoundEvent = 0;
	int m_TickSoundEvent = 0;
	int m_ValidationSoundEvent = 0;
};
} // namespace Tarvo::Leaderboard
