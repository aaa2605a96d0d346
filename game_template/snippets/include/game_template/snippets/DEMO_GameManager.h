#pragma once

#include "game_template/snippets/Data.h"

#include "game_template/daily_reward/DailyRewardController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quennel::DailyRewardSystem {
/// The calendar demo's manager: loads the sample game's record when created and opens the calendar at its first
/// frame. It stores nothing.
class DEMO_GameManager : public Engine::Behaviour {
public:
	Engine::Handle<DailyRewardController> m_DailyRewardController;
	/// The loaded record; owned by the save system.
	GameTemplate::Snippets::Data* m_Save = nullptr;

protected:
	void Awake() override;
	void Start() override;
};
} // namespace Quennel::DailyRewardSystem
