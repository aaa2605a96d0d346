#pragma once

#include "game_template/daily_reward/DailyBox.h"

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Handle.h"

#include <vector>

namespace Quennel::DailyRewardSystem {
/// The panel's day boxes, in day order.
class DailyBoxManager : public Tarvo::Core::Singletons::SingletonComponent<DailyBoxManager> {
public:
	std::vector<Engine::Handle<DailyBox>> m_DailyBoxes;

	/// Gives the boxes the window of days that holds the next claim: with n boxes and c claims made, box i shows
	/// day n * (c / n) + i + 1. Without boxes it logs an error and answers false. Needs the loaded record.
	bool Initialization();
};
} // namespace Quennel::DailyRewardSystem
