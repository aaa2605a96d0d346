#pragma once

#include "foundations/core/SingletonComponent.h"

#include <cstdint>

namespace Mirrowick::Brenk {
/// The scene's level builder. So far only the counts the end of a level reads: the building, cleaning and run-out
/// operations come with the level bricks they place.
class LevelManager : public Tarvo::Core::Singletons::SingletonComponent<LevelManager> {
public:
	/// The shown number of the level being played (level index + 1).
	int32_t m_Level = 1;
	/// Passengers stacked on the train during the level: the score of its success.
	int32_t m_StackingCount = 0;
	/// Passengers caught on the run-out after the end of the level.
	int32_t m_EndFlyersCount = 0;
	/// The coins of the level's purse, credited by the win screen's next button.
	int32_t m_CurrencyToEarn = 0;
};
} // namespace Mirrowick::Brenk
