#pragma once

#include "meta_packages/template_level/BaseGameManager_Level.h"

namespace Tarvo::Templates::Runner {
/// The state holder of a runner game: end-of-level and boss-fight states besides the level flow.
class BaseGameManager_Runner : public Level::BaseGameManager_Level {
public:
	[[nodiscard]] static BaseGameManager_Runner* Instance() {
		return Core::TypedView<BaseGameManager_Runner>(BaseGameManager::Instance());
	}

	void InEndLevel() { ChangeState(Core::State::END_LEVEL); }
	void EndLevel() { InEndLevel(); }
	void InBossFight() { ChangeState(Core::State::BOSS_FIGHT); }
	void BossFight() { InBossFight(); }
};
} // namespace Tarvo::Templates::Runner
